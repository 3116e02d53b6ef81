// Level text the parser refuses: whatever is cut off or out of range names its field, and no
// text makes it throw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <variant>

#include "scenes/levels/LevelParser.h"

namespace cs {
namespace {

std::string shipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(CARSTUNTS_SOURCE_DIR) / "data/levels" / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelParser, RefusesEveryCutOffLevelAsNotJson) {
    const std::string text = shipped("imp-02.json");
    for (std::size_t size = 0; size + 1 < text.size(); size += 7) {
        const auto read = readLevel(std::string_view(text).substr(0, size));
        ASSERT_TRUE(std::holds_alternative<LevelProblem>(read)) << size;
        EXPECT_EQ(std::get<LevelProblem>(read).field, "") << size;
    }
}

// Every number a level holds has a range: one far out of it, wherever it is, names its field.
TEST(LevelParser, RefusesAnyNumberOutOfRangeNamingItsField) {
    const std::string text = shipped("gt-05.json");
    const std::regex number(R"(-?\d+(\.\d+)?)");
    int numbers = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it, ++numbers) {
        const std::string changed =
            std::string(text).replace(static_cast<std::size_t>(it->position()),
                                      static_cast<std::size_t>(it->length()), "1e9");
        const auto read = readLevel(changed);
        ASSERT_TRUE(std::holds_alternative<LevelProblem>(read)) << it->position();
        const LevelProblem& problem = std::get<LevelProblem>(read);
        EXPECT_FALSE(problem.field.empty()) << it->position();
        EXPECT_NE(problem.why.find("1000000000"), std::string::npos)
            << problem.field << ": " << problem.why;
    }
    EXPECT_GT(numbers, 50);
}

}  // namespace
}  // namespace cs
