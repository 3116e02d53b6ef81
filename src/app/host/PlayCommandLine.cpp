/*
 * Turns a parsed play command line into the things a host needs: session options, levels, the
 * save's lock, the script, and at the end the exit code. The functions that can fail print their
 * own line on the error stream and return an empty result or false, so a caller only has to stop.
 * startScriptedRun joins two of them, and finishRun comes last, when the session has played.
 */
#include "app/host/PlayCommandLine.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "app/host/LevelFiles.h"
#include "app/host/ScriptFile.h"
#include "engine/TextEscape.h"
#include "platform/GameConfig.h"

namespace cs {

SessionOptions sessionOptions(const CommandLine& line, std::ostream* echo,
                              std::shared_ptr<const LevelLibrary> levels) {
    SessionOptions options;
    options.levels = std::move(levels);
    options.framesPerSecond = line.framesPerSecond;
    options.seed = line.seed;
    // Without --save or a configuration file named, the field keeps the default SessionOptions
    // gives it.
    if (line.saveDirectory) {
        options.saveDirectory = *line.saveDirectory;
    }
    if (line.configFile) {
        options.configFile = *line.configFile;
    }
    options.echo = echo;
    // A script or the autopilot answers the outside services itself; only unscripted play
    // hands them to the player.
    options.playerServices = !line.script && !line.autopilot;
    return options;
}

std::shared_ptr<const LevelLibrary> shippedLevels(std::ostream& err) {
    std::string problem;
    std::shared_ptr<const LevelLibrary> levels = loadShippedLevels(problem);
    if (!levels) {
        err << "carstunts: " << problem << "\n";
    }
    return levels;
}

std::filesystem::path saveFolder(const CommandLine& line) {
    return line.saveDirectory ? std::filesystem::path(*line.saveDirectory) : defaultSaveDirectory();
}

std::optional<SaveFolderLock> lockSaveFolder(const CommandLine& line, std::ostream& err) {
    const std::filesystem::path folder = saveFolder(line);
    SaveFolderLock lock = SaveFolderLock::take(folder);
    // Only a folder in use by another game is refused. A lock in another state is handed on, and
    // the caller must keep it for as long as it plays.
    if (lock.state() != SaveFolderLock::State::InUse) {
        return lock;
    }
    // A holder of 0 or less means the other game's pid could not be told.
    const std::string holder =
        lock.holder() > 0 ? "pid " + std::to_string(lock.holder()) : "whose pid is unknown";
    err << "carstunts: the save in " << folder.string() << " is in use by another game (" << holder
        << "); only one game at a time can play on a save\n";
    return std::nullopt;
}

bool configUsable(const CommandLine& line, std::ostream& err) {
    if (!line.configFile) {
        return true;
    }
    const std::string error = gameConfigError(*line.configFile);
    if (!error.empty()) {
        err << "carstunts: " << escapeControls(error) << std::endl;
    }
    return error.empty();
}

std::optional<std::vector<ScriptCommand>> scriptCommands(const CommandLine& line,
                                                         std::ostream& err) {
    if (!line.script) {
        // An empty list means there is no script to run; nothing at all means the script failed to
        // load, so callers must keep the two apart.
        return std::vector<ScriptCommand>{};
    }
    return loadScript(*line.script, err);
}

int finishRun(GameSession& session, int code, std::ostream& err) {
    PreferenceStore& save = session.engine().preferences();
    if (save.flush()) {
        return code;
    }
    // Count and reason are read after the flush, so they describe what is still unsaved after that
    // last try.
    const std::size_t count = save.unsavedCount();
    const std::string reason = save.backend().lastError();
    err << "carstunts: " << count << (count == 1 ? " write" : " writes")
        << " never reached the save" << (reason.empty() ? "" : " (" + reason + ")")
        << "; the progress in " << (count == 1 ? "it" : "them") << " is lost\n";
    // Lost writes turn a code of 0 into 1, while a higher code such as 2 is kept.
    return std::max(code, 1);
}

std::optional<ScriptedRun> startScriptedRun(const CommandLine& line, std::ostream& err) {
    // The script is read before the lock is taken, so a bad script ends the run without touching
    // the save folder.
    std::optional<std::vector<ScriptCommand>> commands = scriptCommands(line, err);
    if (!commands) {
        return std::nullopt;
    }
    std::optional<SaveFolderLock> lock = lockSaveFolder(line, err);
    if (!lock) {
        return std::nullopt;
    }
    return ScriptedRun{std::move(*commands), std::move(*lock)};
}

}  // namespace cs
