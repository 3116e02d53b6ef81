#include <gtest/gtest.h>

#include <string>

#include "garage/CarRoster.h"
#include "menu_parts.h"
#include "menus/MainMenuController.h"
#include "model/Garage.h"

namespace cs {
namespace {

class MainMenuControllerTest : public MenuPartsTest {};

// A copy of the menu (a template's instance) acts on its own car on show, not on the
// original's.
TEST_F(MainMenuControllerTest, ACopiedMenuKeepsItsWidgetsAndItsOwnState) {
    GameObject& original = object("MainMenuController");
    auto& menu = original.AddComponent<MainMenuController>();
    menu.garage.priceText = &text("priceText");
    for (int car = 0; car < kCarCount; ++car) {
        menu.garage.price.emplace_back(
            &text("price" + std::to_string(car), std::string(kCarPriceLabels[std::size_t(car)])));
    }
    GameObject& copied = engine.Instantiate(original, {}, {});
    auto* copy = copied.GetComponent<MainMenuController>();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &menu);
    EXPECT_EQ(copy->garage.priceText, menu.garage.priceText);

    copy->right(3);
    EXPECT_EQ(copy->garage.count, 3);
    EXPECT_EQ(menu.garage.count, 0);
    EXPECT_EQ(menu.garage.priceText->text, "10000");
}

}  // namespace
}  // namespace cs
