/*
 * Guards a save folder with a non-blocking flock on a file inside it. take creates the folder,
 * opens the file and tries the lock; the winner writes its process id there, while a loser reads
 * that id and closes its descriptor. The open descriptor is the lock, so exactly one object may
 * own it, and closing it releases the folder but leaves the file in place.
 */
#include "engine/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace cs {

namespace fs = std::filesystem;

namespace {

void writeHolder(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    // On a read-only descriptor this fails and no id is written, yet the lock still holds; others
    // then report holder 0.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    }
}

pid_t readHolderOnce(int fd) {
    char text[32];
    const ssize_t size = ::pread(fd, text, sizeof text, 0);
    pid_t holder = 0;
    if (size > 0) {
        // Parsing stops at the newline, so "4321\n" gives 4321; an empty file leaves 0.
        std::from_chars(text, text + size, holder);
    }
    return holder;
}

// The holder writes its id just after it took the lock; a game that looks in between waits a
// moment for it.
pid_t readHolder(int fd) {
    constexpr int kTries = 50;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (const pid_t holder = readHolderOnce(fd); holder > 0) {
            return holder;
        }
        // Fifty tries at 2 ms each give up after roughly 100 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

int openLockFile(const fs::path& file) {
    // O_CLOEXEC keeps a launched program from inheriting the descriptor and holding the lock after
    // the game ends.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // A lock file this user may read but not write (a folder shared read-only) still locks.
    return fd >= 0 ? fd : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

}  // namespace

SaveFolderLock SaveFolderLock::take(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    const int fd = openLockFile(directory / kSaveLockFileName);
    if (fd < 0) {
        return SaveFolderLock(State::Unlockable, -1, 0);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        writeHolder(fd);
        return SaveFolderLock(State::Held, fd, ::getpid());
    }
    // errno must be read before readHolder and close, which may overwrite it.
    const bool inUse = errno == EWOULDBLOCK;
    const pid_t holder = inUse ? readHolder(fd) : 0;
    ::close(fd);
    return SaveFolderLock(inUse ? State::InUse : State::Unlockable, -1, holder);
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept
    : state_(other.state_), fd_(std::exchange(other.fd_, -1)), holder_(other.holder_) {}

// Swapping hands this object's former lock to other, which releases it when destroyed.
SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    std::swap(state_, other.state_);
    std::swap(fd_, other.fd_);
    std::swap(holder_, other.holder_);
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace cs
