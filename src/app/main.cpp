#include <iostream>
#include <string>
#include <vector>

#include "app/host/CommandLine.h"
#include "app/host/HeadlessHost.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<cs::CommandLine> line = cs::parseCommandLine(args, error);
    if (!line) {
        std::cerr << "carstunts: " << error << "\n" << cs::kUsage;
        return 2;
    }
    switch (line->action) {
        case cs::CommandLine::Action::Help:
            std::cout << cs::kUsage;
            return 0;
        case cs::CommandLine::Action::SaveShow:
            return cs::showSave(*line, std::cout, std::cerr);
        case cs::CommandLine::Action::Play:
            if (!line->headless) {
                std::cerr << "carstunts: the desktop window is not built yet; playing headless\n";
            }
            return cs::runHeadless(*line, std::cout, std::cerr);
    }
    return 0;
}
