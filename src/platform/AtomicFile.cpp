/*
 * Replaces a file in one step by filling a temporary neighbour, syncing it, closing it and
 * renaming it over the target. The target is not touched before the rename, so a failure at an
 * earlier step only has the temporary file to remove. A separate check explains beforehand why a
 * path could not be written.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace cs {

namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes at the first unwritten one. A
    // call interrupted by a signal is repeated; a result of 0 ends the loop as a failure instead
    // of spinning.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

bool writeFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes,
                         std::string& problem) {
    // The same folder means the same file system, which rename needs; the process id keeps two
    // processes from sharing a temporary file.
    const fs::path temp = path.string() + ".part-" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now because close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (!written || !closed) {
        problem = std::strerror(written ? errno : writeError);
        fs::remove(temp, error);
        return false;
    }
    fs::rename(temp, path, error);
    if (error) {
        problem = error.message();
        fs::remove(temp, error);
        return false;
    }
    return true;
}

std::string cannotWriteAt(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return "it is a folder";
    }
    const fs::path folder = folderOf(path);
    if (!fs::is_directory(folder, error)) {
        return "no folder " + folder.string();
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        return "the folder " + folder.string() + " takes no files (" + std::strerror(errno) + ")";
    }
    return {};
}

}  // namespace cs
