/*
 * Reads a file or an open descriptor whole into memory, up to a byte limit. The path version opens
 * the file, checks its kind and size, then leaves the reading to the descriptor version. A refusal
 * returns empty bytes with a reason, so a caller never gets partial content.
 */
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace cs {

namespace {

std::string systemMessage(int error) {
    return std::generic_category().message(error);
}

FileBytes refused(std::string problem) {
    return {{}, std::move(problem)};
}

std::string tooLarge(std::size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes";
}

// Closes the descriptor it holds.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

FileBytes readToEnd(int fd, std::size_t limit) {
    FileBytes result;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        // A signal interrupted the read before any data came, so it is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refused("cannot be read: " + systemMessage(errno));
        }
        if (got == 0) {
            return result;
        }
        // Checked before appending, so the result never outgrows the limit: with a limit of 4096,
        // 4096 bytes pass and 4097 are refused.
        if (result.bytes.size() + static_cast<std::size_t>(got) > limit) {
            return refused(tooLarge(limit));
        }
        result.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

FileBytes readRegularFile(const std::filesystem::path& file, std::size_t limit) {
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return refused(errno == ENOENT ? "file not found"
                                       : "cannot be opened: " + systemMessage(errno));
    }
    struct stat status {};
    // Asks the descriptor, not the path, so the file checked is the one read even if the path is
    // replaced meanwhile.
    if (::fstat(fd.get(), &status) != 0) {
        return refused("cannot be read: " + systemMessage(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refused("not a regular file");
    }
    // Spares reading a file already too large; readToEnd counts again, as the file may grow after
    // this check.
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return refused(tooLarge(limit));
    }
    return readToEnd(fd.get(), limit);
}

}  // namespace cs
