#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cs {

// Set to N, the game ends itself with SIGKILL just before the Nth step (a link, rename or
// removal) of moving a save aside: how the kill test stops it between any two steps.
inline constexpr std::string_view kKillAtMoveStepVariable = "CARSTUNTS_KILL_AT_SAVE_MOVE_STEP";

// Keeps the save file and its journal companions ("-wal", "-shm", "-journal") under
// "<name>.<tag>-<time>[-<n>]", the name the result holds, and frees the save's own name. Every
// file gets its new name (a hard link) before any old name goes, the main file's first, so a
// kill at any moment leaves either the whole save under its own name or a whole kept copy.
// Where links cannot be made the files are renamed instead, the log first. Nothing, and
// `error`, when it failed; the save is then where it was.
std::optional<std::filesystem::path> moveSaveAside(const std::filesystem::path& file,
                                                   const std::string& tag, std::string& error);

}  // namespace cs
