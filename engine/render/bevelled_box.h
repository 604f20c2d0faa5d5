#pragma once
// A box with its twelve edges and eight corners cut off flat: the part weapons and machines are
// built from. A sharp box catches no light along its edges and reads as a grey block at the size
// a gun takes on screen; the cut faces give each part a bright rim.
#include "engine/render/primitive_mesh.h"

namespace mc {

// size: the whole box's extent along each axis, centred on the origin. bevel: how far each cut
// reaches in from the box's faces, held to at most a quarter of the smallest extent so no face
// shrinks to nothing; 0 gives a plain box.
// Faces are flat-shaded, wound counter-clockwise seen from outside, normals unit length.
MeshData buildBevelledBox(Vec3 size, float bevel);

}  // namespace mc
