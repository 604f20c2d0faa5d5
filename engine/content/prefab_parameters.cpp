/*
 * Rewrites a prefab's JSON tree in place, putting parameter values where its strings ask for them.
 * The given values are laid over the declared defaults, then a recursive walk handles three forms
 * of string: a whole "$name" becomes the value itself, "=..." becomes a computed number, and
 * "${name}" inside longer text becomes the value's text. Failures return false with a message in
 * the error argument. The walk stops at the first failure, so the tree may then be partly
 * rewritten.
 */
#include "engine/content/prefab_parameters.h"

#include <cctype>
#include <cmath>
#include <sstream>

namespace mc {
namespace {

using json = nlohmann::json;

// A recursive-descent reader of  sum := product (('+'|'-') product)*,
// product := unary (('*'|'/') unary)*,  unary := '-' unary | atom,
// atom := number | $name | (sum) | sqrt(sum) | atand(sum).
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
    // Skips spaces even when the character does not match, but consumes the character only on a
    // match.
    bool take(char c) {
        skip();
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Looping instead of recursing on the right makes operators group from the left: "10-4-3" is
    // 6, then 3. The product level does the same, so "8/4/2" is 1.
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
            if (take('*')) {
                if (!unary(right)) return false;
                out *= right;
            } else if (take('/')) {
                if (!unary(right)) return false;
                if (right == 0.0) {
                    error_ = "'" + s_ + "' divides by zero";
                    return false;
                }
                out /= right;
            } else {
                return true;
            }
        }
    }
    // Calls itself after a minus, so "--2" is 2, and "3*-2" works because a product reads its
    // operands here.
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
        // Two functions that stairs and ramps need: sqrt(x) and atand(rise / run) in degrees.
        for (const char* name : {"sqrt", "atand"}) {
            size_t n = std::char_traits<char>::length(name);
            // The position may equal the text's length here; compare then sees an empty string and
            // does not match.
            if (s_.compare(at_, n, name) != 0) continue;
            at_ += n;
            if (!take('(') || !sum(out) || !take(')')) return false;
            // The first letter alone tells the two functions apart, so another name beginning with
            // "s" would need a different test.
            if (name[0] == 's') {
                if (out < 0.0) {
                    error_ = "'" + s_ + "' takes the square root of a negative number";
                    return false;
                }
                out = std::sqrt(out);
            } else {
                out = std::atan(out) * 180.0 / 3.14159265358979323846;
            }
            return true;
        }
        if (at_ < s_.size() && s_[at_] == '$') {
            size_t begin = ++at_;
            while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
            // The name ends at the first character that is not a letter, digit or underscore, so
            // "$a-b" means parameter a minus whatever b reads as.
            std::string name = s_.substr(begin, at_ - begin);
            if (!values_.contains(name)) {
                error_ = "'" + s_ + "' names no parameter '" + name + "'";
                return false;
            }
            if (!values_[name].is_number()) {
                error_ = "'" + s_ + "': parameter '" + name + "' is not a number";
                return false;
            }
            out = values_[name].get<double>();
            return true;
        }
        const char* begin = s_.c_str() + at_;
        char* end = nullptr;
        out = std::strtod(begin, &end);
        if (end == begin) return false;
        at_ += static_cast<size_t>(end - begin);
        // strtod also accepts "inf" and "nan", and turns "1e999" into infinity; these are refused
        // here.
        return std::isfinite(out);
    }

    const std::string& s_;
    const json& values_;
    size_t at_ = 0;
    std::string error_;
};

// Strings come out without the quotes that dump would add. Floats use the stream's default six
// significant digits, so 2.0 becomes "2" and 1234567.5 becomes "1.23457e+06".
std::string textOf(const json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_float()) {
        std::ostringstream out;
        out << v.get<double>();
        return out.str();
    }
    return v.dump();
}

// Replaces every "${name}" in `text`; returns false on an unknown name.
bool substituteText(std::string& text, const json& values, std::string& error) {
    size_t at = 0;
    while ((at = text.find("${", at)) != std::string::npos) {
        size_t close = text.find('}', at);
        // A "${" that is never closed stays in the text as it is and is not an error.
        if (close == std::string::npos) break;
        std::string name = text.substr(at + 2, close - at - 2);
        if (!values.contains(name)) {
            error = "'" + text + "' names no parameter '" + name + "'";
            return false;
        }
        std::string value = textOf(values[name]);
        text.replace(at, close - at + 1, value);
        // Continues after the inserted value, so a value that itself contains "${...}" is not
        // expanded again and cannot loop forever.
        at += value.size();
    }
    return true;
}

bool fill(json& node, const json& values, std::string& error) {
    if (node.is_array() || node.is_object()) {
        // Iterating an object gives its values, so keys are never substituted.
        for (auto& child : node)
            if (!fill(child, values, error)) return false;
        return true;
    }
    if (!node.is_string()) return true;
    std::string text = node.get<std::string>();
    // Everything after the "$" is the name, and the value keeps its JSON type: with width 3,
    // "$width" becomes the number 3 but "${width}" the string "3".
    if (text.size() > 1 && text[0] == '$' && text[1] != '{') {
        std::string name = text.substr(1);
        if (!values.contains(name)) {
            error = "'" + text + "' names no parameter '" + name + "'";
            return false;
        }
        // The value goes in as it is; strings inside an array or object value are not filled in
        // turn.
        node = values[name];
        return true;
    }
    if (text.size() > 1 && text[0] == '=') {
        double number = 0.0;
        if (!evaluateParameterExpression(text.substr(1), values, number, error)) return false;
        // The result is stored as a floating-point number even when whole: "=2+3" gives 5.0.
        node = number;
        return true;
    }
    if (!substituteText(text, values, error)) return false;
    node = text;
    return true;
}

}  // namespace

bool evaluateParameterExpression(const std::string& expression, const json& values, double& out, std::string& error) {
    return Expression(expression, values).read(out, error);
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
    // The defaults decide which names exist, so a given name that was not declared is an error. A
    // null on either side counts as nothing declared or nothing given.
    json values = declared.is_object() ? declared : json::object();
    if (given.is_object())
        for (auto& [name, value] : given.items()) {
            if (!values.contains(name)) {
                error = "the prefab has no parameter '" + name + "'";
                return false;
            }
            // Compares just number against non-number: a default of 2 refuses "wide", a default of
            // "red" refuses 5 but takes true, and a null default takes anything.
            if (values[name].is_number() != value.is_number() && !values[name].is_null()) {
                error = "parameter '" + name + "' expects " +
                        (values[name].is_number() ? "a number" : "the kind of its default");
                return false;
            }
            values[name] = value;
        }
    if (values.empty()) return true;  // a prefab without parameters: "$" in its strings means nothing
    return fill(root, values, error);
}

}  // namespace mc
