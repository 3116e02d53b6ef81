#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace cs::test {

// A mount made for one test, undone when it goes out of scope. The mounts live in a mount
// namespace of the test process's own (a game it starts shares it): nobody else sees them and
// they vanish with the process, whatever happens to it.
class TestMount {
  public:
    explicit TestMount(std::filesystem::path target) : target_(std::move(target)) {}
    TestMount(TestMount&& other) noexcept : target_(std::move(other.target_)) {
        other.target_.clear();
    }
    TestMount& operator=(TestMount&& other) noexcept {
        std::swap(target_, other.target_);
        return *this;
    }
    TestMount(const TestMount&) = delete;
    TestMount& operator=(const TestMount&) = delete;
    ~TestMount() {
        if (!target_.empty()) {
            ::umount2(target_.c_str(), MNT_DETACH);
        }
    }

  private:
    std::filesystem::path target_;
};

inline std::string mountFailure(const std::string& what) {
    return what + ": " + std::generic_category().message(errno);
}

// Moves this process into a mount namespace of its own, a copy of the one it was in.
inline bool privateMounts(std::string& why) {
    if (::unshare(CLONE_NEWNS) != 0) {
        why = mountFailure("cannot make a mount namespace (root is needed)");
        return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        why = mountFailure("cannot make the mounts private");
        return false;
    }
    return true;
}

// A tmpfs of `bytes` at `dir`; nothing, and `why` set, when this process may not mount.
inline std::optional<TestMount> mountSmallDisk(const std::filesystem::path& dir, long bytes,
                                               std::string& why) {
    if (!privateMounts(why)) {
        return std::nullopt;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("carstunts-test", dir.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why = mountFailure("cannot mount a tmpfs");
        return std::nullopt;
    }
    return TestMount(dir);
}

// `dir` made read-only for this test: its permissions for a user, and for root (whom permissions
// do not stop) `dir` mounted again over itself, read-only.
inline std::optional<TestMount> makeReadOnly(const std::filesystem::path& dir, std::string& why) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        return TestMount(fs::path());
    }
    if (!privateMounts(why)) {
        return std::nullopt;
    }
    if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why = mountFailure("cannot bind-mount the folder");
        return std::nullopt;
    }
    TestMount mounted(dir);
    if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why = mountFailure("cannot make the bind mount read-only");
        return std::nullopt;
    }
    return mounted;
}

}  // namespace cs::test
