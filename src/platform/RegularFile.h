#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace cs {

// A file from outside the game read whole, or why it was not: `problem` is empty exactly when
// `bytes` holds all of it.
struct FileBytes {
    std::string bytes;
    std::string problem;  // "file not found", "not a regular file", "larger than 4096 bytes", ...
};

// A regular file of at most `limit` bytes. It is opened without blocking and checked before a
// byte is read, so a FIFO, a device or a folder is refused at once rather than waited on or
// read without end.
FileBytes readRegularFile(const std::filesystem::path& file, std::size_t limit);

// What `fd` gives until its end (a file, a pipe, standard input); refused past `limit` bytes.
FileBytes readToEnd(int fd, std::size_t limit);

}  // namespace cs
