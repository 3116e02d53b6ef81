#include "app/host/ScriptFile.h"

#include <fstream>
#include <iostream>
#include <sstream>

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

}  // namespace

std::optional<std::vector<ScriptCommand>> loadScript(const std::string& source, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text = readScript(source, error);
    std::optional<std::vector<ScriptCommand>> parsed;
    if (text) {
        parsed = parseScript(*text, error);
    }
    if (!parsed) {
        err << error << std::endl;
    }
    return parsed;
}

}  // namespace cs
