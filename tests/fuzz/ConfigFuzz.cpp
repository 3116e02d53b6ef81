// The configuration file: any bytes load to a configuration (the defaults where the file says
// nothing usable), never a crash or an escaping exception, and what loaded survives being
// written out and read again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "platform/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using cs::fuzz::require;
    const cs::fuzz::FuzzFolder folder("config");
    const auto file = folder.path() / "game.json";
    cs::fuzz::writeFile(file, cs::fuzz::asText(data, size));
    const cs::LogFn log = [](const std::string& line) {
        require(line.rfind("config: ", 0) == 0, "a config problem is logged as a config line");
    };
    const cs::GameConfig config = cs::loadGameConfig(file, log);

    cs::fuzz::writeFile(file, cs::dumpGameConfig(config));
    const cs::GameConfig again = cs::loadGameConfig(file, log);
    require(again == config, "a loaded configuration survives being written out and read back");
    return 0;
}
