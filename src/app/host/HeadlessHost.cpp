/*
 * Runs the game without a window and turns the outcome into an exit code, or lists a stored save.
 * runHeadless checks the configuration and levels first, then hands over to the autopilot tour or
 * plays a script or a number of frames itself. Both ways boot the session, run one frame so that
 * the first scene exists, and pass their code through finishRun, which has the last word on it.
 */
#include "app/host/HeadlessHost.h"

#include <ostream>
#include <sstream>

#include "app/host/AutopilotTour.h"
#include "app/host/GameSession.h"
#include "app/host/PlayCommandLine.h"
#include "app/host/ScriptRunner.h"
#include "app/host/TranscriptHash.h"
#include "engine/SaveSnapshot.h"

namespace cs {

// The tour's transcript would run to many thousand lines; it prints only its table, and the
// transcript's hash when asked.
int runAutopilot(const CommandLine& line, std::shared_ptr<const LevelLibrary> levels,
                 std::ostream& out, std::ostream& err) {
    // Held in a local declared before the session, so it is released only after the session has
    // been destroyed.
    const std::optional<SaveFolderLock> lock = lockSaveFolder(line, err);
    if (!lock) {
        return 2;
    }
    std::ostringstream transcript;
    // The transcript is collected only when its hash is wanted; otherwise the session gets no echo
    // stream. The string stream must outlive the session that writes to it.
    GameSession session(
        sessionOptions(line, line.transcriptHash ? &transcript : nullptr, std::move(levels)));
    session.boot();
    session.frame();
    const int code = finishRun(session, runAutopilotTour(session, out, err), err);
    if (line.transcriptHash) {
        out << "transcript hash "
            << transcriptHash(transcript.str(),
                              session.engine().app().persistentDataPath().string())
            << "\n";
    }
    out.flush();
    return code;
}

int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (!configUsable(line, err)) {
        return 2;
    }
    std::shared_ptr<const LevelLibrary> levels = shippedLevels(err);
    if (!levels) {
        return 2;
    }
    if (line.autopilot) {
        return runAutopilot(line, std::move(levels), out, err);
    }
    const std::optional<ScriptedRun> run = startScriptedRun(line, err);
    if (!run) {
        return 2;
    }
    GameSession session(sessionOptions(line, &out, std::move(levels)));
    session.boot();
    session.frame();
    int code = 0;
    if (line.script) {
        ScriptRunner runner(session, out, err);
        code = runner.run(run->commands);
    } else {
        // An explicit frame count wins over the duration. 2.5 seconds at 60 frames a second make
        // 150 frames, and a fraction of a frame is dropped. The boot frame above is not counted.
        const auto frames =
            line.frames.value_or(static_cast<long long>(line.seconds * line.framesPerSecond));
        // The body is empty because frame() in the condition does the work; the loop ends early
        // once the game quits.
        for (long long i = 0; i < frames && session.frame(); ++i) {
        }
    }
    code = finishRun(session, code, err);
    out.flush();
    return code;
}

int showSave(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const SaveSnapshot save = readSaveAsItIs(saveFolder(line));
    if (!save.values) {
        err << "carstunts: " << save.problem << "\n";
        return 1;
    }
    // Keys that could not be read are reported, yet the others are still printed and the code
    // stays 0.
    for (const std::string& problem : save.keyProblems) {
        err << "carstunts: " << problem << "\n";
    }
    for (const auto& [key, value] : *save.values) {
        out << key << " " << describeValue(value) << "\n";
    }
    return 0;
}

}  // namespace cs
