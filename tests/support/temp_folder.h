// A fresh folder for one test under the system's temporary folder, removed with everything in
// it when the test is done (made writable first, for tests that take the rights away).
#pragma once

#include <stdlib.h>

#include <cerrno>

#include <filesystem>
#include <string>
#include <system_error>

namespace varodex::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "varodex-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::filesystem::filesystem_error(
                "cannot make a temporary folder", pattern,
                std::error_code(errno, std::generic_category()));
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The records file the game keeps in this folder.
    std::filesystem::path records_file() const { return path_ / "amath.txt"; }

private:
    std::filesystem::path path_;
};

}  // namespace varodex::testing
