#include "app/host/PlayCommandLine.h"

#include "app/host/ScriptFile.h"

namespace cs {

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

std::optional<std::vector<ScriptCommand>> scriptCommands(const CommandLine& line,
                                                         std::ostream& err) {
    if (!line.script) {
        return std::vector<ScriptCommand>{};
    }
    return loadScript(*line.script, err);
}

}  // namespace cs
