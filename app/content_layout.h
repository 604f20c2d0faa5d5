#pragma once
// The shape of the content files a designer edits by hand: no line of a scene, prefab or sample
// over 200 characters (a vector stays on one line, a component may not swallow a panel), no file
// of content/ over 1,500 lines. Longer ones are split into prefabs or written with repeats.
#include <functional>
#include <string>

namespace mc {

constexpr size_t kMaxContentLineChars = 200;
constexpr size_t kMaxContentFileLines = 1500;

// Problems of one file's text, each "file:line: what" through `report`; returns how many.
// `jsonData` says whether the line rule applies (scene and prefab files, not the catalogues).
int checkContentText(const std::string& file, const std::string& text, bool jsonData,
                     const std::function<void(const std::string&)>& report);

// Every file under `contentRoot`; returns the exit code: 0 when all is well, 2 otherwise.
int runContentLayoutCheck(const std::string& contentRoot);

}  // namespace mc
