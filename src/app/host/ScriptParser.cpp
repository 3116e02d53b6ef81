/*
 * Turns script text into checked commands, or into one error that names the line. parseScript cuts
 * the text at newlines, splitScriptLine cuts a line into words, and checkScriptCommand looks up
 * the first word in a table that gives the allowed argument count and a check of the values. An
 * expect line then goes through a second table, keyed by its second word. No command is run here,
 * and the first bad line discards what was gathered before it, so callers never get part of a
 * script.
 */
#include "app/host/ScriptParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

#include "app/host/ScriptSky.h"
#include "app/host/ScriptValues.h"
#include "engine/DeviceClock.h"
#include "platform/sandbox/SandboxPlatform.h"

namespace cs {

namespace {

// The double-quoted word starting at `i` (\" and \\ stand for a quote and a backslash);
// `i` moves past its closing quote. Nothing when the quote is not closed.
std::optional<std::string> quotedWord(std::string_view line, std::size_t& i) {
    std::string word;
    for (std::size_t j = i + 1; j < line.size(); ++j) {
        if (line[j] == '"') {
            // `i` is moved only on success; on an unclosed quote it stays at the opening one.
            i = j + 1;
            return word;
        }
        if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\')) {
            ++j;
        }
        word += line[j];
    }
    return std::nullopt;
}

}  // namespace

// Gives the words of one line, without quotes or comment: press "Play Now" # go becomes the two
// words press and Play Now. A blank or comment line gives an empty list, which is not an error;
// nothing is returned only for an unclosed quote, with `error` set.
std::optional<Words> splitScriptLine(std::string_view line, std::string& error) {
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // A carriage return counts as a blank, so scripts with CRLF line ends split the same way.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            // A # opens a comment only where a word could begin. Inside a word, as in a#b, or
            // inside quotes, it is plain text.
            break;
        } else if (c == '"') {
            std::optional<std::string> quoted = quotedWord(line, i);
            if (!quoted) {
                error = "unclosed quote";
                return std::nullopt;
            }
            // An empty pair of quotes still makes a word, so it counts as an argument and can
            // stand for empty text.
            words.push_back(std::move(*quoted));
        } else {
            std::size_t end = i;
            // A quote also ends a bare word, so ab"c d" gives two words, ab and c d. The first
            // character has already been found to be none of these, so the loop moves on by at
            // least one.
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' &&
                   line[end] != '\r' && line[end] != '"') {
                ++end;
            }
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

// Names must match in case: "A" and "Escape" are keys, "a" and "escape" are not.
bool isScriptKeyName(std::string_view name) {
    static constexpr std::string_view kNamedKeys[] = {"Escape", "Return", "Left", "Right",
                                                      "Up",     "Down",   "Tab",  "Space"};
    const bool letter = name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z';
    return letter ||
           std::find(std::begin(kNamedKeys), std::end(kNamedKeys), name) != std::end(kNamedKeys);
}

namespace {

using Check = std::function<std::string(const Words&)>;

// The shape of one command or one expect check. Both counts are inclusive and leave out the word
// the table is keyed by. An empty `check` means that any words will do once their number is right.
struct Form {
    std::size_t minArgs;
    std::size_t maxArgs;
    // Becomes the error message when the number of arguments is wrong.
    const char* usage;
    Check check;  // the arguments' values, once their count is right
};

// A number from `lowest` to `highest`.
std::string needNumberIn(const std::string& word, const char* what, double lowest, double highest) {
    const auto n = parseNumber(word);
    if (!n) {
        return std::string(what) + " must be a number, got '" + word + "'";
    }
    if (*n < lowest || *n > highest) {
        return std::string(what) + " must be from " + formatNumber(lowest) + " to " +
               formatNumber(highest) + ", got '" + word + "'";
    }
    return "";
}

// Either sign is allowed, with the size held to kLargestValue both ways.
std::string needNumber(const std::string& word, const char* what) {
    return needNumberIn(word, what, -kLargestValue, kLargestValue);
}

// Zero is allowed, so "wait 0" passes; a negative time does not.
std::string needSeconds(const std::string& word, const char* what) {
    return needNumberIn(word, what, 0, kMostSeconds);
}

// Both ends are allowed: "steer -1" and "steer 1" pass, "steer 1.5" is refused.
std::string needAxis(const std::string& word) {
    return needNumberIn(word, "V", -1, 1);
}

// A whole number from 0 to `highest`.
std::string needCount(const std::string& word, const char* what, long long highest) {
    const auto n = parseInteger(word);
    // An unreadable word and a negative number share one message; a number that is too large gets
    // its own, which names the limit.
    if (!n || *n < 0) {
        return std::string(what) + " must be a whole number ≥ 0, got '" + word + "'";
    }
    if (*n > highest) {
        return std::string(what) + " must be at most " + std::to_string(highest) + ", got '" +
               word + "'";
    }
    return "";
}

// The list for the message is built during the search, so it is complete only when nothing
// matched: "maybe" against on and off gives "expected on|off, got 'maybe'".
std::string needOneOf(const std::string& word, std::initializer_list<const char*> choices) {
    std::string list;
    for (const char* choice : choices) {
        if (word == choice) {
            return "";
        }
        list += (list.empty() ? "" : "|") + std::string(choice);
    }
    return "expected " + list + ", got '" + word + "'";
}

// The limit is optional, so its presence is tested before w[2] is read. The size includes the
// command itself: "wait-for Menu 5" has three words.
std::string checkWaitMax(const Words& w) {
    return w.size() > 2 ? needSeconds(w[2], "MAX_SECONDS") : "";
}

std::string checkStore(const Words& w) {
    // The type is checked first because parseStoreValue reads the value according to it, and a
    // wrong type deserves its own message.
    if (std::string e = needOneOf(w[2], {"int", "float", "string"}); !e.empty()) {
        return e;
    }
    return parseStoreValue(w[2], w[3]) ? "" : "'" + w[3] + "' is not a " + w[2] + " value";
}

// Declared early because commandForms names it, while its body needs expectForms and
// checkArguments, which come later.
std::string checkExpect(const Words& w);

std::string checkKeyName(const Words& w) {
    return isScriptKeyName(w[1])
               ? ""
               : "expected a key Escape|Return|Left|Right|Up|Down|Tab|Space or a letter A-Z, "
                 "got '" +
                     w[1] + "'";
}

// A picture's name is a plain file name: it lands in the screenshot folder, nowhere else.
std::string checkPictureName(const Words& w) {
    const std::string& name = w[1];
    // The length test refuses a bare ".png" and keeps size() - 4 from wrapping on shorter names.
    // The ending must be in lower case.
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    if (!png || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
        return "expected a file name NAME.png, got '" + name + "'";
    }
    return "";
}

std::string checkService(const Words& w) {
    std::string error;
    // Passes on the whole line with its command word, since ads, gpg, dialog and review share this
    // check. SandboxPlatform decides what is valid and words the error.
    return SandboxPlatform::isCommand(w, error) ? "" : error;
}

// Built on the first call and kept. A check may read w[1] to w[minArgs] without testing the size,
// because checkArguments has settled the count by then; an optional word beyond that needs its own
// test, as in checkWaitMax. A new command needs a row here, or its lines are refused as unknown.
const std::map<std::string, Form, std::less<>>& commandForms() {
    static const std::map<std::string, Form, std::less<>> forms{
        {"wait",
         {1, 1, "wait SECONDS", [](const Words& w) { return needSeconds(w[1], "SECONDS"); }}},
        {"frames",
         {1, 1, "frames N", [](const Words& w) { return needCount(w[1], "N", kMostFrames); }}},
        {"until-scene", {1, 2, "until-scene NAME [MAX_SECONDS]", checkWaitMax}},
        {"wait-for", {1, 2, "wait-for NAME [MAX_SECONDS]", checkWaitMax}},
        {"store", {3, 3, "store KEY int|float|string VALUE", checkStore}},
        {"clock",
         {1, 1, "clock YYYY-MM-DDTHH:MM:SS",
          [](const Words& w) {
              return parseLocalDateTime(w[1]) ? "" : "'" + w[1] + "' is not a local date and time";
          }}},
        {"seed",
         {1, 1, "seed N",
          [](const Words& w) {
              return needCount(w[1], "N", std::numeric_limits<long long>::max());
          }}},
        {"load", {1, 1, "load SCENE", nullptr}},
        {"sky",
         {1, 1, "sky day|dusk|night",
          [](const Words& w) {
              return isSkyName(w[1]) ? "" : "'" + w[1] + "' is not day, dusk or night";
          }}},
        {"press", {1, 1, "press NAME", nullptr}},
        {"down", {1, 1, "down NAME", nullptr}},
        {"up", {1, 1, "up NAME", nullptr}},
        {"slide",
         {2, 2, "slide NAME VALUE", [](const Words& w) { return needNumber(w[2], "VALUE"); }}},
        {"type", {2, 2, "type NAME TEXT", nullptr}},
        {"click",
         {2, 2, "click X Y",
          [](const Words& w) {
              // Y is looked at only when X is good, so one line reports one problem.
              std::string e = needNumber(w[1], "X");
              return e.empty() ? needNumber(w[2], "Y") : e;
          }}},
        {"drag",
         {3, 3, "drag NAME DX DY",
          [](const Words& w) {
              std::string e = needNumber(w[2], "DX");
              return e.empty() ? needNumber(w[3], "DY") : e;
          }}},
        {"key", {1, 1, "key NAME", checkKeyName}},
        {"swipe", {1, 1, "swipe DX", [](const Words& w) { return needNumber(w[1], "DX"); }}},
        {"twofinger",
         {1, 1, "twofinger MOUSE_X", [](const Words& w) { return needNumber(w[1], "MOUSE_X"); }}},
        {"tilt", {1, 1, "tilt X", [](const Words& w) { return needNumber(w[1], "X"); }}},
        {"throttle", {1, 1, "throttle V", [](const Words& w) { return needAxis(w[1]); }}},
        {"steer", {1, 1, "steer V", [](const Words& w) { return needAxis(w[1]); }}},
        {"touch", {1, 1, "touch NAME|tag:TAG", nullptr}},
        {"orientation",
         {1, 1, "orientation portrait|landscape|flat",
          [](const Words& w) {
              return needOneOf(w[1], {"portrait", "landscape", "flat"});
          }}},
        {"autopilot",
         {1, 1, "autopilot on|off",
          [](const Words& w) {
              return needOneOf(w[1], {"on", "off"});
          }}},
        {"novice",
         {1, 1, "novice on|off",
          [](const Words& w) {
              return needOneOf(w[1], {"on", "off"});
          }}},
        {"lookback",
         {1, 1, "lookback on|off",
          [](const Words& w) {
              return needOneOf(w[1], {"on", "off"});
          }}},
        {"ads", {2, 4, "ads ...", checkService}},
        {"gpg", {1, 2, "gpg ...", checkService}},
        {"dialog", {1, 1, "dialog yes|no", checkService}},
        {"review", {1, 1, "review ok|request-error|launch-error", checkService}},
        {"expect", {1, 4, "expect WHAT ...", checkExpect}},
        {"mark", {0, 0, "mark", nullptr}},
        {"dump", {0, 0, "dump", nullptr}},
        {"screenshot", {1, 1, "screenshot NAME.png", checkPictureName}},
    };
    return forms;
}

// expect WHAT and how many words follow it.
const std::map<std::string, Form, std::less<>>& expectForms() {
    // The key is the second word of the line, so arguments start at w[2]: in "expect fill Bar 0.5"
    // the name is w[2] and the value w[3]. The counts here leave out both "expect" and the key.
    static const std::map<std::string, Form, std::less<>> forms{
        {"scene", {1, 1, "expect scene NAME", nullptr}},
        {"active", {1, 1, "expect active NAME", nullptr}},
        {"inactive", {1, 1, "expect inactive NAME", nullptr}},
        {"interactable",
         {2, 2, "expect interactable NAME yes|no",
          [](const Words& w) {
              return needOneOf(w[3], {"yes", "no"});
          }}},
        {"text", {2, 2, "expect text NAME TEXT", nullptr}},
        {"fill",
         {2, 2, "expect fill NAME VALUE",
          [](const Words& w) { return needNumber(w[3], "VALUE"); }}},
        {"offset",
         {2, 2, "expect offset NAME VALUE",
          [](const Words& w) { return needNumber(w[3], "VALUE"); }}},
        {"angle",
         {3, 3, "expect angle NAME DEGREES WITHIN",
          [](const Words& w) {
              std::string e = needNumber(w[3], "DEGREES");
              return e.empty() ? needNumber(w[4], "WITHIN") : e;
          }}},
        {"store", {2, 2, "expect store KEY VALUE|absent", nullptr}},
        {"timescale",
         {1, 1, "expect timescale VALUE",
          [](const Words& w) { return needNumber(w[2], "VALUE"); }}},
        {"log", {1, 1, "expect log TEXT", nullptr}},
        {"no-log", {1, 1, "expect no-log TEXT", nullptr}},
        {"call", {1, 1, "expect call TEXT", nullptr}},
        {"no-call", {1, 1, "expect no-call TEXT", nullptr}},
        {"value",
         {2, 2, "expect value NAME VALUE",
          [](const Words& w) { return needNumber(w[3], "VALUE"); }}},
        {"volume",
         {2, 2, "expect volume NAME VALUE",
          [](const Words& w) { return needNumber(w[3], "VALUE"); }}},
        {"near",
         {3, 3, "expect near NAME|tag:TAG NAME|tag:TAG METRES",
          [](const Words& w) { return needNumber(w[4], "METRES"); }}},
        {"focus", {1, 1, "expect focus NAME|none", nullptr}},
        {"drawn",
         {2, 2, "expect drawn NAME yes|no",
          [](const Words& w) {
              return needOneOf(w[3], {"yes", "no"});
          }}},
        {"car",
         {2, 2, "expect car topspeed|torque|steerangle VALUE",
          [](const Words& w) {
              std::string e = needOneOf(w[2], {"topspeed", "torque", "steerangle"});
              return e.empty() ? needNumber(w[3], "VALUE") : e;
          }}},
    };
    return forms;
}

// `given` comes from the caller because the two tables are keyed by different words of the line.
// The count is tested before the check runs, which is what lets the checks index `w` directly.
std::string checkArguments(const Form& form, const Words& w, std::size_t given) {
    if (given < form.minArgs || given > form.maxArgs) {
        return "usage: " + std::string(form.usage);
    }
    return form.check ? form.check(w) : "";
}

// The form for "expect" asks for at least one argument, so w[1] exists and size() - 2 cannot wrap
// below zero.
std::string checkExpect(const Words& w) {
    const auto it = expectForms().find(w[1]);
    if (it == expectForms().end()) {
        return "unknown check 'expect " + w[1] + "'";
    }
    // "expect angle Needle 90 5" has five words, so three arguments are given. The row for
    // "expect" in commandForms caps them at four with the key included, so a check that takes more
    // than three needs that cap raised too.
    return checkArguments(it->second, w, w.size() - 2);
}

}  // namespace

// `words` must not be empty; parseScript skips blank lines before calling this. Only the form of
// the line is judged, so a scene or widget name that matches nothing still passes here.
std::string checkScriptCommand(const Words& words) {
    const auto it = commandForms().find(words[0]);
    if (it == commandForms().end()) {
        return "unknown command '" + words[0] + "'";
    }
    return checkArguments(it->second, words, words.size() - 1);
}

std::optional<std::vector<ScriptCommand>> parseScript(std::string_view text, std::string& error) {
    // The whole text is searched before any line is parsed, so a NUL is reported ahead of a bad
    // line above it. Its line is one more than the newlines before it: after two newlines, the
    // message says script:3.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto before = text.substr(0, nul);
        error = "script:" + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) +
                ": a NUL byte; a script is text";
        return std::nullopt;
    }
    std::vector<ScriptCommand> commands;
    int number = 0;
    std::size_t start = 0;
    // The <= allows a last pass at the very end of the text. For "a" and a newline, `start` goes
    // 0, 2, 3: the pass at 2 sees an empty line and adds nothing. An empty text likewise gives one
    // empty line and an empty list.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Blank and comment lines are counted too, so the number in an error or a command is the
        // line's place in the script.
        ++number;
        std::string problem;
        std::optional<Words> words = splitScriptLine(text.substr(start, end - start), problem);
        if (words && !words->empty()) {
            problem = checkScriptCommand(*words);
        }
        // When splitting failed, `problem` holds the reason and the function returns here, so
        // `words` has a value wherever it is used below.
        if (!problem.empty()) {
            error = "script:" + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        if (!words->empty()) {
            commands.push_back({number, std::move(*words)});
        }
        start = end + 1;
    }
    return commands;
}

}  // namespace cs
