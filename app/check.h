#pragma once
#include <string>

namespace mc {
// Validates every scene file of the catalogue and every catalogue of translations; prints what
// is wrong, naming file, object, component and field, or text and language. Returns the exit code:
// 0 when all is well, 2 when content is bad.
int runContentCheck(const std::string& contentRoot);
}
