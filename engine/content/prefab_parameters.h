#pragma once
// Prefab parameters: what makes one prefab serve for every wall, door and street block.
//
// A prefab file may declare parameters with their defaults beside its root:
//
//   { "parameters": { "length": 4, "height": 3, "color": "#4a423c", "label": "A3" },
//     "root": { "name": "Wall", "scale": ["$length", "$height", 0.2],
//               "position": [0, "=$height / 2", 0],
//               "components": [{ "type": "MeshRenderer", "shape": "box", "color": "$color" }],
//               "children": [{ "name": "Sign ${label}" }] } }
//
// and an instance sets some of them:  { "prefab": "kit/wall", "with": { "length": 6 } }.
//
// Inside the prefab, a string that is exactly "$name" becomes the parameter's value (of any
// kind); a string starting with "=" is arithmetic (+ - * /, parentheses, numbers, $name,
// sqrt(x) and atand(x), the arc tangent in degrees) and becomes a number; "${name}" inside a longer string is replaced
// by the value's text. A prefab without "parameters" is read as before.
#include <nlohmann/json.hpp>
#include <string>

namespace mc {

// Fills the parameters into `root`, in place. `declared` is the prefab's "parameters" (or null),
// `given` the instance's "with" (or null). Returns false with `error` set when a name is unknown
// or a value does not fit (an expression over a string, a division by zero, a bad expression).
bool applyPrefabParameters(nlohmann::json& root, const nlohmann::json& declared, const nlohmann::json& given,
                           std::string& error);

// Evaluates one "=..." expression against the parameter values; exposed for the tests.
bool evaluateParameterExpression(const std::string& expression, const nlohmann::json& values, double& out,
                                 std::string& error);

}  // namespace mc
