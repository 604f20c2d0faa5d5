#pragma once
// A small file system of its own (a tmpfs mounted on a fresh folder) that can be filled to the
// last byte: a full disk, for real. Mounting needs the superuser; elsewhere available() is false
// and the tests that need it skip.
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace mc::test {

class FullDisk {
public:
    explicit FullDisk(const char* size = "512k") {
        mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool available() const { return mounted_; }
    std::string file(const std::string& name) const { return folder_.file(name); }

    // Takes every free byte, so the next write anywhere on it fails with "no space".
    void fill() {
        std::ofstream out(file("filler"), std::ios::binary | std::ios::app);
        std::vector<char> block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
        // A last partial block: tmpfs counts whole pages, but be sure.
        std::ofstream tail(file("filler-tail"), std::ios::binary);
        for (int i = 0; i < 4096 && tail.put('x'); ++i) tail.flush();
    }
    void makeRoom() {
        std::filesystem::remove(file("filler"));
        std::filesystem::remove(file("filler-tail"));
    }

private:
    TempFolder folder_;
    bool mounted_ = false;
};

}  // namespace mc::test
