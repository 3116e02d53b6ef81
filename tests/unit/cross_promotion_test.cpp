// The main menu's cross-promotion buttons come from the configuration's links: one button a
// link, in the slots that fit, and none at all for an empty list.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/host/GameSession.h"
#include "engine/Widgets.h"
#include "menus/CrossPromotion.h"
#include "support/TempFolder.h"

namespace cs {
namespace {

// The buttons under "CrossPromotion" of the main menu built with `links` (a JSON object).
struct BuiltMenu {
    // Names of the children that carry a Button, in child order, so the tests also pin the order
    // of the slots.
    std::vector<std::string> buttons;
    std::vector<std::string> logs;
};

// Builds a whole game session from a throwaway configuration and reads back what the main menu
// made of it. The save stays in memory, so runs leave no progress behind and cannot affect each
// other.
BuiltMenu mainMenuWith(const std::string& links) {
    test::TempFolder folder;
    const std::filesystem::path config = folder.path() / "game.json";
    // The stream is a temporary, so it closes and flushes at the end of this statement, before the
    // session reads the file.
    std::ofstream(config) << R"({"store": {"crossPromotion": )" << links << "}}";
    SessionOptions options;
    options.memorySave = true;
    options.configFile = config;
    // Declared after folder, so the session is destroyed first and the configuration file outlives
    // it.
    GameSession session(options);
    session.engine().scenes().LoadScene("Main");
    session.frame();
    BuiltMenu built;
    GameObject* group = session.engine().scenes().findIncludingInactive("CrossPromotion");
    // ADD_FAILURE is used because a fatal ASSERT cannot return from a function that has a result;
    // the caller gets empty lists.
    if (group == nullptr) {
        ADD_FAILURE() << "no CrossPromotion on the main menu";
        return built;
    }
    for (const auto& child : group->children()) {
        if (child->GetComponent<Button>() != nullptr) {
            built.buttons.push_back(child->name());
        }
    }
    for (const TranscriptEntry& entry : session.engine().transcript().entries()) {
        // Other log entries are normal while a menu loads, so only those that mention
        // cross-promotion are kept.
        if (entry.kind == TranscriptKind::Log &&
            entry.text.find("cross-promotion") != std::string::npos) {
            built.logs.push_back(entry.text);
        }
    }
    return built;
}

// Eight links meet six slots: A to F become buttons, and G and H are counted in a single log line.
// When all links fit, nothing is logged.
TEST(CrossPromotionTest, EachLinkThatFitsGetsOneButton) {
    const struct {
        const char* links;
        std::vector<std::string> buttons;
        std::vector<std::string> logs;
    } cases[] = {
        {"{}", {}, {}},
        {R"({"Solo": "https://example.com/solo"})", {"Solo"}, {}},
        {R"({"A": "https://a", "B": "https://b", "C": "https://c", "D": "https://d",
             "E": "https://e", "F": "https://f", "G": "https://g", "H": "https://h"})",
         {"A", "B", "C", "D", "E", "F"},
         {"menu: 2 cross-promotion links left out, 6 buttons fit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.links);
        const BuiltMenu menu = mainMenuWith(c.links);
        EXPECT_EQ(menu.buttons, c.buttons);
        EXPECT_EQ(menu.logs, c.logs);
    }
}

// A space goes before a capital or a digit that follows a lower-case letter, so "PromoGame2" gives
// three words. A run of capitals stays together, which keeps "URLs" whole.
TEST(CrossPromotionTest, LabelsSplitTheConfiguredNameIntoWords) {
    const struct {
        const char* name;
        const char* label;
    } cases[] = {
        {"MoreGames", "More Games"},
        {"PromoGame2", "Promo Game 2"},
        {"Solo", "Solo"},
        {"URLs", "URLs"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(promotionLabel(c.name), c.label) << c.name;
    }
}

}  // namespace
}  // namespace cs
