#pragma once
// The loaded object tree of a scene as canonical text, one line a fact, for comparing two files
// that should build the same scene (a file rewritten by hand against the one it replaces).
//
//   object Canvas/Door tag=Door7 active=1 position=(0 1.5 0) rotation=(0 0.707107 0 0.707107) scale=(1 1 1)
//   component Canvas/Door Button enabled=1
//   field Canvas/Door Button.onClick = Canvas/Door:Button.Open
//
// Every object comes with its full path (a name repeated among siblings gets "#2", "#3"...), every
// component with every field the type describes, set in the file or not. Numbers are written to six
// significant digits, so a value the loader computed and the same value written out agree;
// rotations are the unit quaternion (x y z w, w not negative), so [0, -90, 0] and [0, 270, 0] agree.
// References are written as the path of the object they reach, bindings as that path, the
// component and the handler.
#include <string>

namespace mc {

class Scene;

std::string dumpSceneTree(const Scene& scene);

}  // namespace mc
