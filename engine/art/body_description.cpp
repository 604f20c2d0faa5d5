/*
 * Reads a body description from JSON and derives a seeded variation of one. Reading starts from
 * the defaults in BodyDescription, overwrites just the fields that are present, and stops at the
 * first bad one with its message in the error string. Variation is a separate step that copies its
 * base and nudges the figures with one random generator, so the order of its statements is part of
 * the result a seed gives.
 */
#include "engine/art/body_description.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

namespace mc {

namespace {

// Holds references to one JSON object and the shared error string, so both must outlive it. An
// absent key counts as success and leaves `out` as it was, which is how the defaults survive.
struct Reader {
    const nlohmann::json& j;
    std::string& error;

    bool number(const char* key, float& out, float low, float high) {
        if (!j.contains(key)) return true;
        const auto& v = j[key];
        if (!v.is_number() || v.get<double>() < low || v.get<double>() > high) {
            error = std::string("field '") + key + "': expected a number from " + std::to_string(low) + " to " +
                    std::to_string(high);
            return false;
        }
        out = v.get<float>();
        return true;
    }
    bool flag(const char* key, bool& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_boolean()) {
            error = std::string("field '") + key + "': expected true or false";
            return false;
        }
        out = j[key].get<bool>();
        return true;
    }
    bool color(const char* key, Color& out) {
        if (!j.contains(key)) return true;
        const auto& v = j[key];
        // The size and the elements are looked at only once the value is known to be an array.
        // Three numbers give an opaque colour: [0.2, 0.3, 0.4] is read with alpha 1.
        if (!v.is_array() || v.size() < 3 || v.size() > 4 ||
            !std::all_of(v.begin(), v.end(), [](const auto& c) { return c.is_number(); })) {
            error = std::string("field '") + key + "': expected a colour [r, g, b] or [r, g, b, a]";
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
        return true;
    }
};

// The match is exact, case included: "cap" is found, "Cap" is not.
std::optional<ClothingKind> clothingNamed(const std::string& name) {
    static const std::pair<const char*, ClothingKind> kinds[] = {
        {"shirt", ClothingKind::Shirt}, {"jacket", ClothingKind::Jacket}, {"trousers", ClothingKind::Trousers},
        {"shoes", ClothingKind::Shoes}, {"cap", ClothingKind::Cap},       {"helmet", ClothingKind::Helmet},
        {"vest", ClothingKind::Vest}};
    for (const auto& [n, k] : kinds)
        if (name == n) return k;
    return std::nullopt;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Brightness scales all three channels, while warmth moves red up and blue down by the same
// amount. A grey of 0.5 with brightness 1.1 and warmth 0.02 becomes 0.57, 0.55, 0.53.
Color shifted(Color c, float brightness, float warmth) {
    return {clamp01(c.r * brightness + warmth), clamp01(c.g * brightness), clamp01(c.b * brightness - warmth), c.a};
}

}  // namespace

std::optional<BodyDescription> bodyDescriptionFromJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a body is an object";
        return std::nullopt;
    }
    BodyDescription d;
    Reader r{j, error};
    SkeletonProportions& p = d.proportions;
    // The chain stops at the first failure, so the error names the first bad field in this order,
    // not in the order of the JSON text.
    if (!r.number("height", p.height, 0.8f, 2.3f) || !r.number("head", p.head, 0.7f, 1.6f) ||
        !r.number("shoulders", p.shoulders, 0.6f, 1.5f) || !r.number("hips", p.hips, 0.6f, 1.5f) ||
        !r.number("arms", p.arms, 0.7f, 1.4f) || !r.number("legs", p.legs, 0.7f, 1.3f) ||
        !r.number("build", d.build, 0.0f, 1.0f) || !r.number("belly", d.belly, 0.0f, 1.0f) ||
        !r.color("skin", d.skin) || !r.color("hair", d.hair) || !r.number("hairAmount", d.hairAmount, 0.0f, 1.0f) ||
        !r.number("vary", d.vary, 0.0f, 2.0f))
        return std::nullopt;
    if (j.contains("clothes")) {
        if (!j["clothes"].is_array()) {
            error = "field 'clothes': expected a list of layers";
            return std::nullopt;
        }
        // Layers keep their order from the list, and that order matters later: where two cover the
        // same bone, the later one gives the colour.
        for (const auto& layer : j["clothes"]) {
            if (!layer.is_object() || !layer.contains("kind") || !layer["kind"].is_string()) {
                error = "field 'clothes': each layer names its 'kind'";
                return std::nullopt;
            }
            auto kind = clothingNamed(layer["kind"].get<std::string>());
            if (!kind) {
                error = "field 'clothes': unknown kind \"" + layer["kind"].get<std::string>() + "\"";
                return std::nullopt;
            }
            ClothingLayer c;
            c.kind = *kind;
            Reader lr{layer, error};
            if (!lr.color("color", c.color) || !lr.flag("longSleeves", c.longSleeves)) return std::nullopt;
            d.clothes.push_back(c);
        }
    }
    if (j.contains("damage")) {
        const auto& dj = j["damage"];
        if (!dj.is_object()) {
            error = "field 'damage': expected an object";
            return std::nullopt;
        }
        Reader dr{dj, error};
        BodyDamage& dm = d.damage;
        if (!dr.number("torn", dm.torn, 0.0f, 1.0f) || !dr.number("rot", dm.rot, 0.0f, 1.0f) ||
            !dr.number("blood", dm.blood, 0.0f, 1.0f) || !dr.flag("ribs", dm.ribs) || !dr.flag("jaw", dm.jaw))
            return std::nullopt;
        if (dj.contains("arm")) {
            const auto& a = dj["arm"];
            // The JSON value itself is compared with the strings, so a number or null matches none
            // of them and ends in the error below.
            if (a == "left")
                dm.arm = MissingArm::Left;
            else if (a == "right")
                dm.arm = MissingArm::Right;
            else if (a != "none") {
                error = "field 'damage.arm': expected \"none\", \"left\" or \"right\"";
                return std::nullopt;
            }
        }
    }
    return d;
}

BodyDescription variedDescription(const BodyDescription& base, std::uint32_t seed) {
    // Art is made from its own seed, not from the simulation's chance: the same body comes out
    // whatever happened in play before it was built.
    std::mt19937 rng(seed ^ 0x9e3779b9u);
    // Each call takes its draw from the shared generator, even when `vary` is 0 and the result is
    // zero. Adding, removing or moving a call therefore changes what existing seeds produce.
    auto spread = [&](float amount) { return std::uniform_real_distribution<float>(-amount, amount)(rng) * base.vary; };
    BodyDescription d = base;
    SkeletonProportions& p = d.proportions;
    // Proportions are scaled, not clamped: at `vary` 1 a height of 2.0 lands between 1.9 and 2.1,
    // so a result may pass the limits the reader sets.
    p.height *= 1.0f + spread(0.05f);
    p.head *= 1.0f + spread(0.05f);
    p.shoulders *= 1.0f + spread(0.07f);
    p.hips *= 1.0f + spread(0.07f);
    p.arms *= 1.0f + spread(0.04f);
    p.legs *= 1.0f + spread(0.03f);
    d.build = clamp01(d.build + spread(0.2f));
    // Negative draws are dropped, so a seed can only enlarge the belly: from 0.3, a draw of -0.2
    // leaves 0.3 and a draw of 0.2 gives 0.5.
    d.belly = clamp01(d.belly + std::max(0.0f, spread(0.35f)));
    d.skin = shifted(d.skin, 1.0f + spread(0.18f), spread(0.03f));
    d.hair = shifted(d.hair, 1.0f + spread(0.5f), spread(0.05f));
    d.hairAmount = clamp01(d.hairAmount + spread(0.3f));
    // Draws are taken per layer, so adding a garment also shifts the draws that the damage below
    // receives.
    for (ClothingLayer& c : d.clothes) c.color = shifted(c.color, 1.0f + spread(0.15f), spread(0.03f));
    BodyDamage& dm = d.damage;
    // The factor of 0 or 1 keeps an undamaged body undamaged while still taking the draw, so the
    // figures after it do not depend on this test. At `vary` 1, 0.2 becomes 0.1 to 0.3.
    dm.torn = clamp01(dm.torn + spread(0.1f) * (dm.torn > 0.0f ? 1.0f : 0.0f));
    dm.blood = clamp01(dm.blood + spread(0.1f) * (dm.blood > 0.0f ? 1.0f : 0.0f));
    dm.rot = clamp01(dm.rot + spread(0.1f) * (dm.rot > 0.0f ? 1.0f : 0.0f));
    return d;
}

}  // namespace mc
