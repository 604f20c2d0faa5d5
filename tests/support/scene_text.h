#pragma once
// Scene files written from text in a test, for tests that build scenes through the real loader:
// a temporary folder of numbered files, removed with the helper.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace mc::test {

class SceneText {
public:
    // The folder is named after the test program's `label` and its process, so programs run side
    // by side do not share it.
    explicit SceneText(const std::string& label)
        : folder_(std::filesystem::temp_directory_path() / ("mc_" + label + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~SceneText() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SceneText(const SceneText&) = delete;
    SceneText& operator=(const SceneText&) = delete;

    // Writes the text into a file of the folder and returns its path: a new numbered file, or the
    // one named (a test that looks for the file's name in an error message).
    std::string write(const std::string& text, const std::string& fileName = "") {
        std::string file = (folder_ / (fileName.empty() ? std::to_string(++files_) + ".json" : fileName)).string();
        std::ofstream(file) << text;
        return file;
    }
    // Writes the text, puts it in the catalogue under `name` and loads it at once; the scene has
    // not run a frame yet.
    Scene& load(SceneManager& scenes, const std::string& name, const std::string& text) {
        scenes.addToCatalogue(name, write(text));
        EXPECT_TRUE(scenes.loadNow(name)) << scenes.lastError();
        return *scenes.current();
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int files_ = 0;
};

}  // namespace mc::test
