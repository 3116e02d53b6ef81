#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace cs {

// The lock file's name inside the save folder.
inline constexpr std::string_view kSaveLockFileName = "progress.lock";

// One game per save folder: an advisory lock (flock) on the lock file beside the save, held
// until this object is destroyed or the process ends, however it ends. The file holds the
// holder's process id, so that a second game can say which game has the save.
class SaveFolderLock {
  public:
    enum class State {
        Held,
        InUse,       // another game holds it; holder() says which
        Unlockable,  // the folder cannot be created or the lock file opened: nothing to guard
    };

    // Creates the folder when it is missing. Never blocks.
    static SaveFolderLock take(const std::filesystem::path& directory);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    State state() const { return state_; }
    // The process id of the game holding the folder; 0 when it is not known.
    pid_t holder() const { return holder_; }

  private:
    SaveFolderLock(State state, int fd, pid_t holder) : state_(state), fd_(fd), holder_(holder) {}

    State state_;
    int fd_;
    pid_t holder_;
};

}  // namespace cs
