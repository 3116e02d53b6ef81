/*
 * Turns the save in a folder into either its values or one sentence saying why there are none.
 * Checks on the path come first, then the file is inspected without touching it, and the verdict
 * is translated into the result.
 */
#include "engine/SaveSnapshot.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "engine/SaveInspection.h"

namespace cs {

namespace fs = std::filesystem;

namespace {

// Leaves `values` unset, which is how a caller tells a failure from a save that holds no keys.
SaveSnapshot problem(std::string text) {
    SaveSnapshot snapshot;
    snapshot.problem = std::move(text);
    return snapshot;
}

SaveSnapshot fromInspection(const fs::path& file, Inspection inspection) {
    switch (inspection.verdict) {
        case Inspection::Verdict::Damaged:
            return problem(file.string() + " is damaged (" + inspection.reason +
                           "); the game moves it aside when it next starts");
        case Inspection::Verdict::Newer:
            return problem(file.string() + " belongs to a newer version of the game (save format " +
                           std::to_string(inspection.version) + ")");
        case Inspection::Verdict::Unreadable:
            return problem("cannot read " + file.string() + " (" + inspection.reason + ")");
        // Only a good verdict gets past the switch; damaged or newer saves never hand out the
        // values that were read.
        case Inspection::Verdict::Good:
            break;
    }
    SaveSnapshot snapshot;
    snapshot.values = std::move(inspection.values);
    snapshot.keyProblems = std::move(inspection.keyProblems);
    return snapshot;
}

}  // namespace

// The checks run from the folder inwards so that the message names the first thing that is wrong.
// The error_code overloads return false instead of throwing, so a failed query ends in the same
// message as a wrong file type.
SaveSnapshot readSaveAsItIs(const fs::path& directory) {
    std::error_code error;
    const fs::path file = directory / kSaveFileName;
    if (!pathExists(directory)) {
        return problem("there is no save folder " + directory.string());
    }
    if (!fs::is_directory(directory, error)) {
        return problem(directory.string() + " is not a folder");
    }
    if (!pathExists(file)) {
        return problem("there is no save in " + directory.string());
    }
    if (!fs::is_regular_file(file, error)) {
        return problem(file.string() + " is not a regular file");
    }
    if (::access(file.c_str(), R_OK) != 0) {
        return problem(file.string() + " cannot be read by this user (" + describeAccess(file) +
                       ")");
    }
    return fromInspection(file, inspectUntouched(file));
}

}  // namespace cs
