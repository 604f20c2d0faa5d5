#include "engine/content/prefab_parameters.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/content/wall_openings.h"

namespace mc {
namespace {

using json = nlohmann::json;

// Far beyond a scene's needs: a repeat's count and the elements all repeats of one file may make.
constexpr double kMaxRepeatCount = 10000;
constexpr size_t kMaxRepeatedElements = 200000;
constexpr size_t kMaxRepeatedValues = 4000000;  // values (numbers, texts, lists...) repeats may copy

// How many values a JSON value holds, itself included.
size_t valueCount(const nlohmann::json& v) {
    size_t n = 1;
    if (v.is_structured())
        for (auto& child : v) n += valueCount(child);
    return n;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A text's characters, each a UTF-8 sequence of its own.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty())
            out.back() += c;
        else
            out.emplace_back(1, c);
    return out;
}

// "key", "key.label", "pips.4" (an element of a list) or "code.size" (the length of a list or a
// text): the value a name reaches in the scope, or nothing when it reaches none.
std::optional<json> lookup(const json& values, const std::string& path) {
    const json* at = &values;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '.')) {
        bool number = part.find_first_not_of("0123456789") == std::string::npos;
        if (at->is_object() && at->contains(part)) {
            at = &(*at)[part];
        } else if (at->is_array() && number && std::stoul(part.substr(0, 9)) < at->size()) {
            at = &(*at)[std::stoul(part.substr(0, 9))];
        } else if (at->is_string() && number &&
                   std::stoul(part.substr(0, 9)) < characters(at->get<std::string>()).size()) {
            if (parts.peek() != EOF) return std::nullopt;  // a character has no members
            return json(characters(at->get<std::string>())[std::stoul(part.substr(0, 9))]);
        } else if (part == "size" && (at->is_array() || at->is_string())) {
            if (parts.peek() != EOF) return std::nullopt;
            return at->is_array() ? json(at->size()) : json(characters(at->get<std::string>()).size());
        } else {
            return std::nullopt;
        }
    }
    return *at;
}

// A name as scenes write it after '$': letters, digits and '_', with ".member" parts.
bool isPath(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (size_t i = 0; i < s.size(); ++i)
        if (!isNameChar(s[i]) && !(s[i] == '.' && i + 1 < s.size() && isNameChar(s[i + 1]))) return false;
    return true;
}

// A recursive-descent reader of  sum := product (('+'|'-') product)*,
// product := unary (('*'|'/'|'%') unary)*,  unary := '-' unary | atom,
// atom := number | $name | (sum) | sqrt(sum) | atand(sum) | floor(sum).
class Expression {
public:
    Expression(const std::string& text, const json& values) : s_(text), values_(values) {}

    // Succeeds only if the whole text is used up. "2 3" reads 2 and stops before the 3, which
    // gives the general message, while a more specific error set deeper down takes precedence.
    bool read(double& out, std::string& error) {
        bool ok = sum(out) && (skip(), at_ == s_.size());
        if (!ok) error = error_.empty() ? "cannot read '" + s_ + "' after '" + s_.substr(0, at_) + "'" : error_;
        return ok;
    }

private:
    void skip() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    bool take(char c) {
        skip();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool sum(double& out) {
        if (!product(out)) return false;
        for (;;) {
            double right = 0.0;
            if (take('+')) {
                if (!product(right)) return false;
                out += right;
            } else if (take('-')) {
                if (!product(right)) return false;
                out -= right;
            } else {
                return true;
            }
        }
    }
    bool product(double& out) {
        if (!unary(out)) return false;
        for (;;) {
            double right = 0.0;
            char op = 0;
            for (char c : {'*', '/', '%'})
                if (!op && take(c)) op = c;
            if (!op) return true;
            if (!unary(right)) return false;
            if (op == '*') {
                out *= right;
                continue;
            }
            if (right == 0.0) {
                error_ = "'" + s_ + "' divides by zero";
                return false;
            }
            // The remainder of a whole division, never negative: a grid's column of index i.
            out = op == '/' ? out / right : out - right * std::floor(out / right);
        }
    }
    bool unary(double& out) {
        if (take('-')) {
            if (!unary(out)) return false;
            out = -out;
            return true;
        }
        return atom(out);
    }
    bool atom(double& out) {
        skip();
        if (take('(')) return sum(out) && take(')');
        // Functions that stairs, ramps and grids need: sqrt(x), atand(rise / run) in degrees, floor(x).
        for (const char* name : {"sqrt", "atand", "floor"}) {
            size_t n = std::char_traits<char>::length(name);
            if (s_.compare(at_, n, name) != 0 || at_ + n >= s_.size() || s_[at_ + n] != '(') continue;
            at_ += n;
            if (!take('(') || !sum(out) || !take(')')) return false;
            if (name[0] == 's') {
                if (out < 0.0) {
                    error_ = "'" + s_ + "' takes the square root of a negative number";
                    return false;
                }
                out = std::sqrt(out);
            } else if (name[0] == 'a') {
                out = std::atan(out) * 180.0 / 3.14159265358979323846;
            } else {
                out = std::floor(out);
            }
            return true;
        }
        // A parameter: $name, or the bare name inside "${...}" ("Key${i + 1}").
        if (at_ < s_.size() &&
            (s_[at_] == '$' || std::isalpha(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) {
            size_t begin = s_[at_] == '$' ? ++at_ : at_;
            while (at_ < s_.size() &&
                   (isNameChar(s_[at_]) || (s_[at_] == '.' && at_ + 1 < s_.size() && isNameChar(s_[at_ + 1]))))
                ++at_;
            std::string name = s_.substr(begin, at_ - begin);
            std::optional<json> v = lookup(values_, name);
            if (!v) {
                error_ = "'" + s_ + "' names no parameter '" + name + "'";
                return false;
            }
            if (!v->is_number()) {
                error_ = "'" + s_ + "': parameter '" + name + "' is not a number";
                return false;
            }
            out = v->get<double>();
            return true;
        }
        const char* begin = s_.c_str() + at_;
        char* end = nullptr;
        out = std::strtod(begin, &end);
        if (end == begin) return false;
        at_ += static_cast<size_t>(end - begin);
        return std::isfinite(out);
    }

    const std::string& s_;
    const json& values_;
    size_t at_ = 0;
    std::string error_;
};

std::string textOf(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string textOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) return textOf(v.get<double>());
    return v.dump();
}

// Replaces every "${name}" and "${expression}" in `text`; returns false on an unknown name.
bool substituteText(std::string& text, const json& values, std::string& error) {
    size_t at = 0;
    while ((at = text.find("${", at)) != std::string::npos) {
        size_t close = text.find('}', at);
        if (close == std::string::npos) break;
        std::string inner = text.substr(at + 2, close - at - 2);
        // "${i:02}": the number written with at least two digits, zeros in front ("Z07").
        size_t width = 0, colon = inner.rfind(':');
        if (colon != std::string::npos && inner.size() == colon + 3 && inner[colon + 1] == '0' &&
            std::isdigit(static_cast<unsigned char>(inner[colon + 2]))) {
            width = static_cast<size_t>(inner[colon + 2] - '0');
            inner = inner.substr(0, colon);
        }
        std::string value;
        if (isPath(inner)) {
            std::optional<json> v = lookup(values, inner);
            if (!v) {
                error = "'" + text + "' names no parameter '" + inner + "'";
                return false;
            }
            value = textOf(*v);
        } else {
            // "Key${i + 1}": the expression's number (whole numbers written without a point).
            double number = 0.0;
            if (!evaluateParameterExpression(inner, values, number, error)) return false;
            value = textOf(number);
        }
        if (width > 0) {
            bool negative = !value.empty() && value[0] == '-';
            std::string digits = value.substr(negative);
            if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
            value = (negative ? "-" : "") + digits;
        }
        text.replace(at, close - at + 1, value);
        at += value.size();
    }
    return true;
}

class Filler {
public:
    explicit Filler(std::string& error) : error_(error) {}

    bool fill(json& node, const json& values) {
        if (node.is_array()) return fillList(node, values);
        if (node.is_object()) {
            for (auto& child : node)
                if (!fill(child, values)) return false;
            return true;
        }
        // Without any value in scope (a file with no parameters, outside any repeat) a '$' or '='
        // in a string means nothing: the text stays as written.
        if (!node.is_string() || values.empty()) return true;
        std::string text = node.get<std::string>();
        // "$pips.${d}": the name is made first, then its value taken (the pips of digit d).
        if (text.size() > 2 && text[0] == '$' && text[1] != '{' && text.find("${") != std::string::npos &&
            !substituteText(text, values, error_))
            return false;
        if (text.size() > 1 && text[0] == '$' && isPath(text.substr(1))) {
            std::optional<json> v = lookup(values, text.substr(1));
            if (!v) return fail("'" + text + "' names no parameter '" + text.substr(1) + "'");
            node = *v;
            return true;
        }
        if (text.size() > 1 && text[0] == '=') {
            double number = 0.0;
            if (!evaluateParameterExpression(text.substr(1), values, number, error_)) return false;
            node = number;
            return true;
        }
        if (!substituteText(text, values, error_)) return false;
        node = text;
        return true;
    }

private:
    bool fail(const std::string& why) {
        error_ = why;
        return false;
    }

    // A list's elements in order; an element with "repeat" becomes one element per turn.
    bool fillList(json& list, const json& values) {
        json out = json::array();
        for (auto& element : list) {
            if (element.is_object() && element.contains("repeat")) {
                if (!repeat(element, values, out)) return false;
                continue;
            }
            if (!fill(element, values)) return false;
            out.push_back(std::move(element));
        }
        list = std::move(out);
        return true;
    }

    // { "repeat": { "count": 9, "index": "i" }, ...the element... }, or "each" over a list with the
    // element under "as", or "wallPieces" over a wall's openings; an element holding only "repeat"
    // and "value" repeats the value instead (a list of references, say).
    bool repeat(const json& element, const json& values, json& out) {
        json how = element["repeat"];
        if (!how.is_object()) return fail("\"repeat\" must be an object: {\"count\": N, \"index\": \"i\"}");
        for (auto& [key, v] : how.items())
            if (key != "count" && key != "each" && key != "wallPieces" && key != "index" && key != "as")
                return fail("\"repeat\" has no setting \"" + key + "\"");
        if (!fill(how, values)) return false;
        int sources = how.contains("count") + how.contains("each") + how.contains("wallPieces");
        if (sources != 1) return fail("\"repeat\" needs exactly one of \"count\", \"each\" and \"wallPieces\"");
        std::string index = how.value("index", std::string()), as = how.value("as", std::string());
        for (const std::string* name : {&index, &as})
            if (!name->empty() && !isPath(*name)) return fail("\"repeat\": '" + *name + "' is not a name");
        json items;
        if (how.contains("count")) {
            if (index.empty()) return fail("\"repeat\" with \"count\" needs an \"index\" name");
            const json& c = how["count"];
            if (!c.is_number() || c.get<double>() < 0 || c.get<double>() != std::floor(c.get<double>()) ||
                c.get<double>() > kMaxRepeatCount)
                return fail("\"repeat\": the count must be a whole number from 0 to " + textOf(kMaxRepeatCount));
            items = json::array();
            for (int i = 0; i < c.get<int>(); ++i) items.push_back(i);
        } else if (how.contains("each")) {
            items = how["each"];
            // Over a text, its characters: the digits of a door's code.
            if (items.is_string()) items = characters(items.get<std::string>());
            if (!items.is_array()) return fail("\"repeat\": \"each\" must be a list or a text");
        } else {
            const json& w = how["wallPieces"];
            if (!w.is_object() || !w.contains("length") || !w.contains("height") || !w["length"].is_number() ||
                !w["height"].is_number())
                return fail("\"wallPieces\" needs a \"length\", a \"height\" and \"openings\"");
            if (!splitWall(w["length"].get<double>(), w["height"].get<double>(),
                           w.contains("openings") ? w["openings"] : json::array(), items, error_))
                return false;
        }
        if (!how.contains("count") && as.empty()) return fail("\"repeat\" over a list needs an \"as\" name");
        // "value": one value a turn; "elements": the elements of that list, every turn (a plate and its marks).
        bool valueOnly = element.contains("value"), several = element.contains("elements");
        if ((valueOnly || several) && element.size() != 2)
            return fail("a repeated \"value\" or \"elements\" stands alone beside \"repeat\"");
        if (several && !element["elements"].is_array()) return fail("a repeat's \"elements\" must be a list");
        json body = valueOnly ? element["value"] : several ? element["elements"] : element;
        if (!valueOnly && !several) body.erase("repeat");
        // A hostile file must not copy a large element ten thousand times before any budget notices.
        copied_ += valueCount(body) * items.size();
        if (copied_ > kMaxRepeatedValues)
            return fail("repeats would copy more than " + std::to_string(kMaxRepeatedValues) + " values");
        for (size_t i = 0; i < items.size(); ++i) {
            if (++made_ > kMaxRepeatedElements)
                return fail("repeats would make more than " + std::to_string(kMaxRepeatedElements) + " elements");
            json scope = values.is_object() ? values : json::object();
            if (!index.empty()) scope[index] = i;
            if (!as.empty()) scope[as] = items[i];
            json copy = body;
            if (!fill(copy, scope)) return false;
            if (several)
                for (auto& e : copy) out.push_back(std::move(e));
            else
                out.push_back(std::move(copy));
        }
        return true;
    }

    std::string& error_;
    size_t made_ = 0;
    size_t copied_ = 0;
};

}  // namespace

bool evaluateParameterExpression(const std::string& expression, const json& values, double& out, std::string& error) {
    return Expression(expression, values).read(out, error);
}

bool fillParameters(json& node, const json& values, std::string& error) {
    return Filler(error).fill(node, values.is_object() ? values : json::object());
}

bool applyPrefabParameters(json& root, const json& declared, const json& given, std::string& error) {
    if (!declared.is_null() && !declared.is_object()) {
        error = "\"parameters\" must be an object of names and default values";
        return false;
    }
    if (!given.is_null() && !given.is_object()) {
        error = "\"with\" must be an object of parameter names and values";
        return false;
    }
    json values = declared.is_object() ? declared : json::object();
    if (given.is_object())
        for (auto& [name, value] : given.items()) {
            if (!values.contains(name)) {
                error = "the prefab has no parameter '" + name + "'";
                return false;
            }
            if (values[name].is_number() != value.is_number() && !values[name].is_null()) {
                error = "parameter '" + name + "' expects " +
                        (values[name].is_number() ? "a number" : "the kind of its default");
                return false;
            }
            values[name] = value;
        }
    return fillParameters(root, values, error);
}

}  // namespace mc
