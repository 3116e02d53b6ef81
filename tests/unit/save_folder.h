/*
 * Ties a private directory to the life of an object: the constructor makes it under a unique name,
 * path() hands it out, and the destructor deletes it.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace cs::test {

// A fresh folder under the system temp directory, removed with everything in it.
class SaveFolder {
  public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "carstunts-save-XXXXXX");
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~SaveFolder() {
        std::error_code error;
        // Removing entries needs write permission on the folder, which a test may have taken away.
        // Errors land in the code, as a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cs::test
