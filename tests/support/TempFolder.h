#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace cs::test {

// A new folder "NAME-XXXXXX" under the system temp directory; nothing when it cannot be made.
inline std::optional<std::filesystem::path> makeTempFolder(const std::string& name) {
    std::string pattern = std::filesystem::temp_directory_path() / (name + "-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return std::filesystem::path(pattern);
}

// A fresh temp folder, removed with everything in it, even where a test took away its write
// permission. Its path is empty when it could not be made.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name = "carstunts-test")
        : path_(makeTempFolder(name).value_or(std::filesystem::path())) {}
    ~TempFolder() {
        std::error_code error;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace cs::test
