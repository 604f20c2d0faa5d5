/*
 * Turns a wall's length, height and list of openings into the boxes that remain around the holes.
 * Each opening is checked against the wall first, then the list is sorted and swept once from left
 * to right, emitting boxes as it goes. Refusals before the sweep leave the caller's pieces
 * untouched; an overlap found during it leaves a partial list, so use the result only on true.
 */
#include "engine/content/wall_openings.h"

#include <algorithm>
#include <vector>

namespace mc {
namespace {

// Widths under a millimetre are rounding, not a piece of wall.
constexpr double kSliver = 1e-3;

struct Opening {
    double at = 0, width = 0, height = 2.1, sill = 0;
};

// A missing key succeeds and leaves `out` alone, which is how the defaults in Opening survive.
bool number(const nlohmann::json& o, const char* key, double& out, std::string& error, size_t i) {
    if (!o.contains(key)) return true;
    if (!o[key].is_number()) {
        error = "opening " + std::to_string(i) + ": \"" + key + "\" must be a number";
        return false;
    }
    out = o[key].get<double>();
    return true;
}

}  // namespace

bool splitWall(double length, double height, const nlohmann::json& openings, nlohmann::json& pieces,
               std::string& error) {
    if (!(length > 0) || !(height > 0)) {
        error = "a wall with openings needs a length and a height above 0";
        return false;
    }
    if (!openings.is_array()) {
        error = "\"openings\" must be a list";
        return false;
    }
    std::vector<Opening> list;
    for (size_t i = 0; i < openings.size(); ++i) {
        const auto& o = openings[i];
        if (!o.is_object() || !o.contains("at") || !o.contains("width")) {
            error = "opening " + std::to_string(i) + " needs \"at\" and \"width\"";
            return false;
        }
        for (auto& [key, value] : o.items())
            if (key != "at" && key != "width" && key != "height" && key != "sill") {
                error = "opening " + std::to_string(i) + ": unknown setting \"" + key + "\"";
                return false;
            }
        Opening op;
        if (!number(o, "at", op.at, error, i) || !number(o, "width", op.width, error, i) ||
            !number(o, "height", op.height, error, i) || !number(o, "sill", op.sill, error, i))
            return false;
        // The negated comparisons also refuse NaN. Edges may pass the wall by a sliver, so
        // rounding doesn't reject a flush opening.
        if (!(op.width > 0) || !(op.height > 0) || op.sill < 0 || op.sill + op.height > height + kSliver ||
            op.at - op.width / 2 < -length / 2 - kSliver || op.at + op.width / 2 > length / 2 + kSliver) {
            error = "opening " + std::to_string(i) + " (at " + std::to_string(op.at) +
                    ") does not fit in the wall: it needs a size and must stay inside the wall's length and height";
            return false;
        }
        list.push_back(op);
    }
    // The sweep compares each opening only with the one before it, so it needs them in order.
    std::sort(list.begin(), list.end(), [](const Opening& a, const Opening& b) { return a.at < b.at; });
    pieces = nlohmann::json::array();
    auto piece = [&](const char* kind, double x0, double x1, double y0, double y1) {
        // Drops empty boxes, such as the sill of a door or the wall between touching openings.
        if (x1 - x0 < kSliver || y1 - y0 < kSliver) return;
        pieces.push_back(
            {{"kind", kind}, {"x", (x0 + x1) / 2}, {"y", (y0 + y1) / 2}, {"width", x1 - x0}, {"height", y1 - y0}});
    };
    // `x` is the right edge of what is already covered. Length 6, height 3, a door at -1.5 of
    // width 1: wall -3 to -2, lintel 2.1 to 3, then wall -1 to 3.
    double x = -length / 2;
    for (size_t i = 0; i < list.size(); ++i) {
        const Opening& op = list[i];
        double left = op.at - op.width / 2, right = op.at + op.width / 2;
        if (left < x - kSliver) {
            error = "two openings overlap at " + std::to_string(op.at);
            return false;
        }
        piece("wall", x, left, 0, height);
        piece("sill", left, right, 0, op.sill);
        piece("lintel", left, right, op.sill + op.height, height);
        x = right;
    }
    piece("wall", x, length / 2, 0, height);
    return true;
}

}  // namespace mc
