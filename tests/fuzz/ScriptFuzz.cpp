// Scenario scripts: any text parses to commands or to one "script:LINE: ..." error, never a
// crash; every command it accepts passes the command check again and survives being written
// back with every word quoted.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/host/ScriptParser.h"

namespace {

std::string quoted(const std::string& word) {
    std::string text = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\') {
            text += '\\';
        }
        text += c;
    }
    return text + "\"";
}

void checkCommand(const cs::ScriptCommand& command, int previousLine) {
    using cs::fuzz::require;
    require(command.line > previousLine, "commands keep the order of their lines");
    require(!command.words.empty(), "a command has a name");
    require(cs::checkScriptCommand(command.words).empty(), "an accepted command checks clean");
    std::string line;
    for (const std::string& word : command.words) {
        line += quoted(word) + " ";
    }
    std::string error;
    const auto again = cs::splitScriptLine(line, error);
    require(again && *again == command.words, "quoted words read back as themselves");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto commands = cs::parseScript(cs::fuzz::asText(data, size), error);
    if (!commands) {
        cs::fuzz::require(error.rfind("script:", 0) == 0, "an error names the script line");
        return 0;
    }
    int previousLine = 0;
    for (const cs::ScriptCommand& command : *commands) {
        checkCommand(command, previousLine);
        previousLine = command.line;
    }
    return 0;
}
