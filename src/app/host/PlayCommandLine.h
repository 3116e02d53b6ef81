#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "engine/SaveFolderLock.h"

namespace cs {

// What a `carstunts play` command line asks of the game, the same for every host.

// The session: its frame rate, seed, save folder, configuration and levels, with the transcript
// echoed to `echo` (nothing: not echoed).
SessionOptions sessionOptions(const CommandLine& line, std::ostream* echo,
                              std::shared_ptr<const LevelLibrary> levels);

// The shipped race levels, read and checked before anything plays; nothing, with
// "carstunts: levels: FILE: FIELD: what is wrong" on `err`, when one is missing or bad.
std::shared_ptr<const LevelLibrary> shippedLevels(std::ostream& err);

// The line's save folder: --save, or the default one.
std::filesystem::path saveFolder(const CommandLine& line);

// The save folder held for this game until the lock is destroyed; nothing, with one line on
// `err` naming the other game, when another game has it.
std::optional<SaveFolderLock> lockSaveFolder(const CommandLine& line, std::ostream& err);

// True when the line names no configuration file, or one the game can use as it stands; else
// false, with "carstunts: config: FILE: what is wrong" on `err`. Without a file named the game
// reads its default one leniently (GameSession).
bool configUsable(const CommandLine& line, std::ostream& err);

// The commands of the line's script, none when it names no script; nothing, with one line on
// `err`, when the script cannot be read or has a bad line.
std::optional<std::vector<ScriptCommand>> scriptCommands(const CommandLine& line,
                                                         std::ostream& err);

// What a scripted run holds before it starts: its script's commands and the save's lock.
struct ScriptedRun {
    std::vector<ScriptCommand> commands;
    SaveFolderLock lock;
};
// The script read, then the save locked; nothing, with one line on `err`, when either fails.
std::optional<ScriptedRun> startScriptedRun(const CommandLine& line, std::ostream& err);

// The run's exit code once it has played: `code`, or 1 when writes are still unsaved after one
// more try (one line on `err` says how many).
int finishRun(GameSession& session, int code, std::ostream& err);

}  // namespace cs
