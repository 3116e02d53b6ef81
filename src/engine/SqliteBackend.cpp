/*
 * Picks the preference backend for a save folder: one that writes the SQLite file, or one that
 * lives in memory when the file cannot be used. openSqliteBackend() builds a SaveOpener for a
 * single call, and its open() checks the folder first, then the file, then the content, where the
 * first failed check decides the outcome. The verdict of the inspection leads to the writer, to a
 * move aside followed by an empty save, or to memory. Values read on the way are handed to the
 * chosen backend, and problems go out through the log callback.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/PreferenceStore.h"
#include "engine/SaveInspection.h"
#include "engine/SaveMoveAside.h"
#include "engine/SqliteSaveWriter.h"

// Opening the save: what the folder holds is judged before anything is written there, and only a
// file whose content is wrong is ever moved aside.

namespace cs {

namespace fs = std::filesystem;

namespace {

using Values = std::map<std::string, PreferenceValue>;

class SaveOpener {
  public:
    SaveOpener(const fs::path& directory, const LogFn& log)
        : directory_(directory), file_(directory / kSaveFileName), log_(log) {}

    std::unique_ptr<PreferenceBackend> open() {
        std::error_code error;
        fs::create_directories(directory_, error);
        // The second test catches a path that exists but is no directory, where `error` can be
        // empty and the message needs its own words.
        if (error || !fs::is_directory(directory_, error)) {
            return memoryOnly("the folder cannot be created: " +
                                  (error ? error.message() : "a file has its name"),
                              {});
        }
        // Write access to the save file alone is not enough: SQLite creates its log beside the
        // file, and moving a save aside renames an entry of the folder.
        if (::access(directory_.c_str(), W_OK | X_OK) != 0) {
            return memoryOnly("the folder is not writable", readableValues());
        }
        if (!pathExists(file_)) {
            return openFresh({});
        }
        // status() follows symbolic links, so a link to a regular file passes the test below.
        const fs::file_status status = fs::status(file_, error);
        if (!fs::is_regular_file(status)) {
            return startAfterMovingAside(fs::is_directory(status) ? "it is a directory"
                                                                  : "it is not a regular file");
        }
        // Missing permission says nothing about the content, so the file stays where it is instead
        // of being treated as damaged.
        if (::access(file_.c_str(), R_OK) != 0) {
            return unreadable();
        }
        if (::access(file_.c_str(), W_OK) != 0) {
            return readOnly();
        }
        return openInspected(inspectExisting());
    }

  private:
    Inspection inspectExisting() {
        Inspection result = inspectReadOnly(file_);
        // SQLite may need write access to recover a log left beside the file, so a file that fails
        // the read-only look gets a second one that may write. The order keeps a file that can be
        // read without writing untouched at this stage.
        if (result.verdict == Inspection::Verdict::Unreadable) {
            result = inspectFile(file_.string(), SQLITE_OPEN_READWRITE);
        }
        // SQLite's header holds separate format versions for reading and for writing, so a file
        // can pass inspection and still refuse every write. Reporting it as damaged gets it moved
        // aside, which lets this run save to a new file; its values are dropped with the first
        // result.
        if (result.verdict == Inspection::Verdict::Good && headerForbidsWrites(file_)) {
            Inspection refused;
            refused.verdict = Inspection::Verdict::Damaged;
            refused.reason = "its header lets SQLite read it but never write to it";
            return refused;
        }
        return result;
    }

    std::unique_ptr<PreferenceBackend> openInspected(Inspection inspection) {
        switch (inspection.verdict) {
            case Inspection::Verdict::Damaged:
                return startAfterMovingAside(inspection.reason);
            case Inspection::Verdict::Newer:
                return startAfterKeepingNewer(inspection.version);
            // An unreadable file is not moved aside, because the failure may lie in the access and
            // not in the content. Whatever values the inspection carries still seed the memory
            // backend.
            case Inspection::Verdict::Unreadable:
                return openFailed(inspection.reason, std::move(inspection.values));
            case Inspection::Verdict::Good:
                break;
        }
        return openFresh(std::move(inspection));
    }

    // Serves an inspected file as well as an absent or moved one, for which the empty Inspection
    // brings no values. The writer takes the version to decide whether the table has to be
    // created.
    std::unique_ptr<PreferenceBackend> openFresh(Inspection inspection) {
        sayKeyProblems(inspection);
        return openSaveWriter(file_, inspection.version, std::move(inspection.values));
    }

    std::unique_ptr<PreferenceBackend> startAfterMovingAside(const std::string& reason) {
        std::string error;
        const auto moved = moveSaveAside(file_, "damaged", error);
        // With the damaged file still in place, opening a writer would work on that very file, so
        // the run falls back to memory.
        if (!moved) {
            say("save: " + file_.string() + " is damaged (" + reason +
                ") and could not be moved aside (" + error +
                "); progress is kept in memory only this run");
            return memoryBackend({});
        }
        say("save: " + file_.string() + " is damaged (" + reason + "); moved aside to " +
            moved->string() + "; starting with an empty save");
        return openFresh({});
    }

    // Like startAfterMovingAside(), but with a label and message that do not call the file
    // damaged. The version is used for the message only; the new save starts from an empty
    // Inspection.
    std::unique_ptr<PreferenceBackend> startAfterKeepingNewer(int version) {
        std::string error;
        const auto moved = moveSaveAside(file_, "newer-version", error);
        const std::string what = "save: " + file_.string() +
                                 " belongs to a newer version of the game (save format " +
                                 std::to_string(version) + ", this game reads up to " +
                                 std::to_string(kSaveFormatVersion) + ")";
        if (!moved) {
            say(what + "; it could not be moved aside (" + error +
                ") and is left unchanged; progress is kept in memory only this run");
            return memoryBackend({});
        }
        say(what + "; kept unchanged as " + moved->string() + "; starting with an empty save");
        return openFresh({});
    }

    std::unique_ptr<PreferenceBackend> openFailed(const std::string& reason, Values values) {
        say("save: warning: cannot open " + file_.string() + " (" + reason +
            "); progress is kept in memory only this run");
        return memoryBackend(std::move(values));
    }

    std::unique_ptr<PreferenceBackend> unreadable() {
        say("save: warning: the save file " + file_.string() + " cannot be read by this user (" +
            describeAccess(file_) +
            "); it is left as it is and progress is kept in memory only this run");
        return memoryBackend({});
    }

    std::unique_ptr<PreferenceBackend> readOnly() {
        // The values are read before the warning, so problems with single keys are logged ahead of
        // it.
        Values values = readableValues();
        say("save: warning: the save file " + file_.string() + " is read-only (" +
            describeAccess(file_) +
            "); the game starts from it and keeps progress in memory only this run");
        return memoryBackend(std::move(values));
    }

    std::unique_ptr<PreferenceBackend> memoryOnly(const std::string& reason, Values values) {
        say("save: warning: cannot write the save folder " + directory_.string() + " (" + reason +
            "); progress is kept in memory only this run");
        return memoryBackend(std::move(values));
    }

    // What a save the game cannot write still holds, so this run starts from it.
    Values readableValues() const {
        if (!pathExists(file_)) {
            return {};
        }
        // Only the read-only inspection is used here, without the writable second try of
        // inspectExisting(), since the callers have just found the folder or the file not
        // writable. A verdict other than Good yields no values, and the run starts empty.
        Inspection found = inspectReadOnly(file_);
        if (found.verdict != Inspection::Verdict::Good) {
            return {};
        }
        sayKeyProblems(found);
        return std::move(found.values);
    }

    std::unique_ptr<PreferenceBackend> memoryBackend(Values values) const {
        return makeMemoryBackend(std::move(values), "memory only (" + file_.string() + ")");
    }

    void sayKeyProblems(const Inspection& inspection) const {
        for (const std::string& problem : inspection.keyProblems) {
            say("save: " + problem);
        }
    }

    void say(const std::string& line) const {
        if (log_) {
            log_(line);
        }
    }

    fs::path directory_;
    fs::path file_;
    // Held by reference, so the callback must outlive this object; openSqliteBackend() ensures
    // that by using the opener within one expression.
    const LogFn& log_;
};

}  // namespace

std::unique_ptr<PreferenceBackend> openSqliteBackend(const std::filesystem::path& directory,
                                                     const LogFn& log) {
    // Filesystem calls without an error_code, and allocations, can throw. Such an exception ends
    // here in a memory backend without values instead of reaching the caller.
    try {
        return SaveOpener(directory, log).open();
    } catch (const std::exception& error) {
        if (log) {
            log(std::string("save: warning: cannot open the save (") + error.what() +
                "); progress is kept in memory only this run");
        }
        return makeMemoryBackend();
    }
}

}  // namespace cs
