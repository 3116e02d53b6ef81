#include "app/host/HeadlessHost.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/host/AutopilotTour.h"
#include "app/host/GameSession.h"
#include "app/host/ScriptParser.h"
#include "app/host/ScriptRunner.h"

namespace cs {

namespace {

std::optional<std::string> readScript(const std::string& source, std::string& error) {
    std::ostringstream text;
    if (source == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        error = "cannot read script " + source;
        return std::nullopt;
    }
    text << file.rdbuf();
    return text.str();
}

SessionOptions sessionOptions(const CommandLine& line, std::ostream* echo) {
    SessionOptions options;
    options.framesPerSecond = line.framesPerSecond;
    options.seed = line.seed;
    if (line.saveDirectory) {
        options.saveDirectory = *line.saveDirectory;
    }
    if (line.configFile) {
        options.configFile = *line.configFile;
    }
    options.echo = echo;
    return options;
}

}  // namespace

// The tour's transcript would run to many thousand lines; it prints only its table.
int runAutopilot(const CommandLine& line, std::ostream& out, std::ostream& err) {
    GameSession session(sessionOptions(line, nullptr));
    session.boot();
    session.frame();
    const int code = runAutopilotTour(session, out, err);
    out.flush();
    return code;
}

int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.autopilot) {
        return runAutopilot(line, out, err);
    }
    std::vector<ScriptCommand> commands;
    if (line.script) {
        std::string error;
        const std::optional<std::string> text = readScript(*line.script, error);
        std::optional<std::vector<ScriptCommand>> parsed;
        if (text) {
            parsed = parseScript(*text, error);
        }
        if (!parsed) {
            err << error << std::endl;
            return 2;
        }
        commands = std::move(*parsed);
    }
    GameSession session(sessionOptions(line, &out));
    session.boot();
    session.frame();
    int code = 0;
    if (line.script) {
        ScriptRunner runner(session, out, err);
        code = runner.run(commands);
    } else {
        const auto frames = static_cast<long long>(line.seconds * line.framesPerSecond);
        for (long long i = 0; i < frames && session.frame(); ++i) {
        }
    }
    out.flush();
    return code;
}

int showSave(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const LogFn log = [&err](std::string text) { err << text << "\n"; };
    const std::filesystem::path directory =
        line.saveDirectory ? std::filesystem::path(*line.saveDirectory) : defaultSaveDirectory();
    PreferenceStore store(openSqliteBackend(directory, log), log);
    for (const auto& [key, value] : store.all()) {
        out << key << " " << describeValue(value) << "\n";
    }
    return 0;
}

}  // namespace cs
