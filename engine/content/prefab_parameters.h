#pragma once
// Parameters and repeats: what makes one prefab serve for every wall, door and street block, and
// one entry of a scene stand for a row of desks or a keypad's keys.
//
// A prefab file may declare parameters with their defaults beside its root (a scene file may too,
// beside its "objects": values every object of the scene shares, such as a door's code):
//
//   { "parameters": { "length": 4, "height": 3, "color": "#4a423c", "label": "A3", "keys": ["1", "2"] },
//     "root": { "name": "Wall", "scale": ["$length", "$height", 0.2],
//               "position": [0, "=$height / 2", 0],
//               "components": [{ "type": "MeshRenderer", "shape": "box", "color": "$color" }],
//               "children": [{ "name": "Sign ${label}" }] } }
//
// and an instance sets some of them:  { "prefab": "kit/wall", "with": { "length": 6 } }.
//
// Inside the file, a string that is exactly "$name" becomes the parameter's value (of any kind: a
// number, a text, a list, an object); "$name.member" reaches into an object. A string starting with
// "=" is arithmetic (+ - * / %, parentheses, numbers, $name, sqrt(x), atand(x) the arc tangent in
// degrees, floor(x); % is the remainder, never negative) and becomes a number. "${name}" inside a
// longer string is replaced by the value's text, and "${expression}" by the number, names written
// bare ("Key${i + 1}", "${row * 3 + column}"); "${i:02}" writes at least two digits ("Z07"). A file
// without parameters keeps its '$' and '=' as text (outside repeats).
//
// A name may reach into a list ("$pips.4") or a text ("$square.0", its first character) and take a length
// ("$code.size"), and may itself be made
// of names ("$pips.${d}": the element for digit d).
//
// Repeats: an element of any list that holds "repeat" stands for one element per turn, the rest of
// it being the element, with the turn's values in scope for everything inside it:
//
//   { "repeat": { "count": 9, "index": "i" }, "name": "Key${i + 1}",
//     "position": ["=($i % 3) * 0.3", "=-floor($i / 3) * 0.3", 0] }
//   { "repeat": { "each": "$keys", "as": "key", "index": "i" }, "name": "Key ${key}" }
//   { "repeat": { "wallPieces": { "length": "$length", "height": "$height", "openings": "$openings" },
//                 "as": "piece", "index": "i" }, ... }                     (wall_openings.h)
//   { "repeat": { "count": 24, "index": "i" }, "value": "Mutants/M${i}" }   (one value per turn)
//   { "repeat": { "each": "$code", "as": "d" }, "elements": [ {plate}, {marks} ] }   (several per turn)
//
// "count" takes "index" (0, 1, 2...); "each" (over a list, or a text's characters) and "wallPieces"
// take "as" (the element) and may take "index". Repeats nest; an inner one sees the outer one's names.
#include <nlohmann/json.hpp>
#include <string>

namespace mc {

// Fills the parameters into `root`, in place. `declared` is the prefab's "parameters" (or null),
// `given` the instance's "with" (or null). Returns false with `error` set when a name is unknown
// or a value does not fit (an expression over a string, a division by zero, a bad expression, a
// repeat that cannot be read).
bool applyPrefabParameters(nlohmann::json& root, const nlohmann::json& declared, const nlohmann::json& given,
                           std::string& error);

// The same with the values in scope given directly (a scene file's "parameters").
bool fillParameters(nlohmann::json& node, const nlohmann::json& values, std::string& error);

// Evaluates one "=..." expression against the parameter values; exposed for the tests.
bool evaluateParameterExpression(const std::string& expression, const nlohmann::json& values, double& out,
                                 std::string& error);

}  // namespace mc
