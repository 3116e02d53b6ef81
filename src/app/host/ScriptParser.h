#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cs {

using Words = std::vector<std::string>;

// One command of a scenario script and the line it came from.
struct ScriptCommand {
    int line = 0;
    Words words;
};

// Splits one line on blanks; a double-quoted word may hold blanks (and \" for a quote), `#`
// outside quotes starts a comment. Nothing, with `error`, for an unclosed quote.
std::optional<Words> splitScriptLine(std::string_view line, std::string& error);

// The whole script, checked before anything runs: every command known, with the arguments it
// takes. On a bad line, nothing and `error` = "script:LINE: message".
std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error);

// The keys a script can press: Escape, Return, Left, Right, Up, Down, Tab, Space and the
// letters A to Z (capitals).
bool isScriptKeyName(std::string_view name);

// Empty when `words` are a well-formed command, else what is wrong with them.
std::string checkScriptCommand(const Words& words);

}  // namespace cs
