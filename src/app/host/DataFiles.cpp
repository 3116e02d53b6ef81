/*
 * Finds the game's data files and folders at run time. Both public lookups go through findData,
 * which tries the data folder that belongs to the running binary, then the source tree, and differ
 * only in the test a path must pass. File system errors count as "not found" and don't throw.
 */
#include "app/host/DataFiles.h"

#include <system_error>

namespace cs {

namespace {

// Relies on Linux's /proc; where the link can't be read, the search goes on with the source tree
// alone.
std::optional<std::filesystem::path> runningExecutable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return self;
}

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::optional<std::filesystem::path> findData(std::string_view relative,
                                              bool (*found)(const std::filesystem::path&)) {
    if (const std::optional<std::filesystem::path> self = runningExecutable()) {
        // An absolute `relative` would replace the folder in front of it, as `/` does for paths.
        const std::filesystem::path installed = installedDataFolder(*self) / relative;
        if (found(installed)) {
            return installed;
        }
    }
    const std::filesystem::path built = std::filesystem::path(CARSTUNTS_SOURCE_DIR) / relative;
    if (found(built)) {
        return built;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path installedDataFolder(const std::filesystem::path& executable) {
    return (executable.parent_path() / CARSTUNTS_DATA_FROM_BINARY).lexically_normal();
}

std::optional<std::filesystem::path> gameDataFile(std::string_view relative) {
    return findData(relative, isFile);
}

std::optional<std::filesystem::path> gameDataFolder(std::string_view relative) {
    return findData(relative, isFolder);
}

}  // namespace cs
