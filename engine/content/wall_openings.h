#pragma once
// A wall with doors and windows cut into it, as the boxes that build it: the loader's "wallPieces"
// repeat (prefab_parameters.h) gives one element per box, so a kit wall lists its openings by where
// they stand and moving a door is editing its "at".
//
//   openings: [ { "at": -1.5, "width": 1.0, "height": 2.1 },              a door (its foot on the floor)
//               { "at": 2, "width": 1.2, "height": 1.1, "sill": 0.9 } ]   a window
//
// "at" is the opening's middle along the wall, from the wall's middle; "height" defaults to 2.1 and
// "sill" to 0. The pieces run from the wall's left end (-length / 2) to its right: the full-height
// stretches between openings ("wall"), a "lintel" over each opening that stops below the top, and a
// "sill" under each window. Each piece is { "kind", "x", "y", "width", "height" }, x and y its centre
// (y from the wall's foot).
#include <nlohmann/json.hpp>
#include <string>

namespace mc {

// False with `error` set when an opening leaves the wall, overlaps another, or has no size.
bool splitWall(double length, double height, const nlohmann::json& openings, nlohmann::json& pieces,
               std::string& error);

}  // namespace mc
