// The menu keys: which button an arrow goes to, which buttons the keys reach, and what Return,
// Escape and a key capture do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MenuFocus.h"
#include "menu_parts.h"

namespace cs {
namespace {

// Buttons placed by their centres on the canvas, named by their index.
std::vector<PlacedWidget> placedAt(std::vector<Button*> buttons, const std::vector<Vec2>& centres) {
    std::vector<PlacedWidget> placed;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        placed.push_back({buttons[i], {centres[i].x - 50, centres[i].y - 20, 100, 40}});
    }
    return placed;
}

class MenuFocusTest : public MenuPartsTest {
  protected:
    Button& button(GameObject& parent, const std::string& name, float x, float y) {
        Button& made = parent.createChild(name).AddComponent<Button>();
        made.rect = WidgetRect{{0, 0}, {x, y}, {100, 40}};
        made.onClick.add([this, name] { clicks.push_back(name); });
        return made;
    }
    // A clear full-canvas layer whose children sit at canvas positions.
    GameObject& screen(const std::string& name, bool modal = false) {
        GameObject& made = object(name);
        Image& backdrop = made.AddComponent<Image>();
        backdrop.rect = WidgetRect{{0, 0}, {960, 540}, {1920, 1080}};
        backdrop.color.a = 0;
        backdrop.modal = modal;
        return made;
    }
    // A solid panel over the canvas at (x, y).
    Image& panel(GameObject& parent, const std::string& name, float x, float y, Vec2 size) {
        Image& made = parent.createChild(name).AddComponent<Image>();
        made.rect = WidgetRect{{0, 0}, {x, y}, size};
        return made;
    }
    bool key(const char* name) { return focus.key(engine, name); }
    std::string focused() {
        const auto on = focus.focused(placeWidgets(engine.scenes()));
        return on ? on->widget->gameObject().name() : "nothing";
    }

    MenuFocus focus;
    std::vector<std::string> clicks;
};

TEST(MenuFocusDirections, TheNearestButtonThatWayCountingTheGapAsideDouble) {
    // 0 in the middle of a plus of buttons; 5 just right of 0 and a little up.
    const std::vector<PlacedWidget> buttons = placedAt(
        std::vector<Button*>(7, nullptr),
        {{500, 500}, {500, 800}, {500, 200}, {200, 500}, {900, 500}, {640, 560}, {500, 1000}});
    struct Case {
        std::size_t from;
        MenuKey arrow;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {0, MenuKey::Up, 1},     // 5 lies more to the right than up: not up
        {0, MenuKey::Right, 5},  // a gap of 40 and 20 aside beats 4's gap of 300 straight on
        {0, MenuKey::Down, 2},
        {0, MenuKey::Left, 3},
        {1, MenuKey::Up, 6},
        {2, MenuKey::Up, 0},
        {6, MenuKey::Up, std::nullopt},  // nothing that way: no move
        {3, MenuKey::Left, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestInDirection(buttons, buttons[c.from].rect, c.arrow), c.to)
            << "from " << c.from << " arrow " << static_cast<int>(c.arrow);
    }
}

TEST_F(MenuFocusTest, KeysReachPressableButtonsOfTheFrontmostDialogThatHasAny) {
    GameObject& menu = screen("menu");
    Button& play = button(menu, "Play", 960, 300);
    button(menu, "Held", 300, 300).keyFocus = false;
    button(menu, "Pedal", 1600, 300).touchControl = true;
    button(menu, "Locked", 960, 600).interactable = false;
    button(menu, "Hidden", 960, 800).gameObject().SetActive(false);
    button(menu, "ScrolledOff", 2200, 300);
    EXPECT_EQ(focused(), "Play");
    // Nothing else is reachable: the focus stays, though the pedal and the button scrolled off
    // the screen lie to the right and the held one to the left.
    for (const char* arrow : {"Up", "Right", "Left"}) {
        EXPECT_TRUE(key(arrow));
        EXPECT_EQ(focused(), "Play") << arrow;
    }

    GameObject& hint = screen("hint", true);  // a dialog without buttons keeps no keys
    panel(hint, "box", 960, 900, {600, 100});
    EXPECT_EQ(focused(), "Play");
    // A solid overlay over the buttons keeps them from the keys as from the pointer; one with
    // a button on its own object (a picture of the button) does not.
    Image& overlay = panel(menu, "loading", 960, 540, {1920, 1080});
    EXPECT_EQ(focused(), "nothing");
    EXPECT_FALSE(key("Return"));
    overlay.color.a = 0.3f;  // a tint only
    EXPECT_EQ(focused(), "Play");
    overlay.gameObject().SetActive(false);
    panel(play.gameObject(), "face", 0, 0, {100, 40}).rect.anchor = {0.5f, 0.5f};
    EXPECT_EQ(focused(), "Play");

    GameObject& dialog = screen("dialog", true);
    button(dialog, "No", 1100, 500).back = true;
    button(dialog, "Yes", 800, 500);
    EXPECT_EQ(focused(), "No");
    EXPECT_TRUE(key("Left"));
    EXPECT_EQ(focused(), "Yes");
    EXPECT_TRUE(key("Down"));  // Play lies below, but outside the dialog
    EXPECT_EQ(focused(), "Yes");
}

TEST_F(MenuFocusTest, ReturnPressesEscapeGoesBackAndAClosedDialogGivesTheFocusBack) {
    GameObject& menu = screen("menu");
    button(menu, "Play", 960, 300);
    Button& settings = button(menu, "Setting", 200, 300);
    button(menu, "Exit", 200, 900).back = true;
    GameObject& dialog = screen("dialog", true);
    dialog.SetActive(false);
    Button& close = button(dialog, "Close", 960, 200);
    close.back = true;
    button(dialog, "Louder", 960, 600);
    settings.onClick.add([&dialog] { dialog.SetActive(true); });
    close.onClick.add([&dialog] { dialog.SetActive(false); });

    EXPECT_TRUE(key("Left"));
    EXPECT_TRUE(key("Return"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Setting"}));
    EXPECT_EQ(focused(), "Close");
    EXPECT_TRUE(key("Up"));
    EXPECT_EQ(focused(), "Louder");
    EXPECT_TRUE(key("Escape"));  // the dialog's own back button, not the menu's Exit
    EXPECT_EQ(clicks, (std::vector<std::string>{"Setting", "Close"}));
    EXPECT_EQ(focused(), "Setting");
    EXPECT_TRUE(key("Escape"));
    EXPECT_EQ(clicks.back(), "Exit");
    EXPECT_FALSE(key("Q"));
}

TEST_F(MenuFocusTest, OnASliderLeftAndRightMoveItsValueByATenth) {
    GameObject& dialog = screen("settings", true);
    Slider& music = dialog.createChild("music").AddComponent<Slider>();
    music.rect = WidgetRect{{0, 0}, {960, 700}, {500, 60}};
    music.setValue(0.95f);
    std::vector<float> changes;
    music.onValueChanged.add([&changes](float value) { changes.push_back(value); });
    button(dialog, "Close", 960, 300).back = true;
    EXPECT_EQ(focused(), "music");
    EXPECT_TRUE(key("Left"));
    EXPECT_NEAR(music.value(), 0.85f, 1e-5);
    EXPECT_TRUE(key("Right"));
    EXPECT_TRUE(key("Right"));  // held at the end of its range
    EXPECT_EQ(music.value(), 1.0f);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_TRUE(key("Return"));  // a slider has nothing to press
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(key("Down"));
    EXPECT_EQ(focused(), "Close");
}

TEST_F(MenuFocusTest, AScreenWithoutButtonsLeavesTheKeysToTheGame) {
    GameObject& race = screen("race");
    button(race, "Paus", 1800, 1000).keyFocus = false;
    for (const char* name : {"Up", "Down", "Left", "Right", "Return", "Escape"}) {
        EXPECT_FALSE(key(name)) << name;
    }
    EXPECT_EQ(focused(), "nothing");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuFocusTest, ACaptureTakesEveryKeyUntilReleasedOrItsOwnerIsGone) {
    GameObject& menu = screen("menu");
    button(menu, "Exit", 200, 900).back = true;
    GameObject& owner = object("rows");
    Text& taker = owner.AddComponent<Text>();
    std::vector<std::string> taken;
    focus.capture(&taker, [&](const std::string& name) { taken.push_back(name); });
    EXPECT_TRUE(key("Escape"));
    EXPECT_TRUE(key("W"));
    EXPECT_EQ(taken, (std::vector<std::string>{"Escape", "W"}));
    EXPECT_TRUE(clicks.empty());
    focus.release();
    EXPECT_TRUE(key("Escape"));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Exit"}));

    focus.capture(&taker, [&](const std::string& name) { taken.push_back(name); });
    engine.Destroy(owner);
    engine.step();
    EXPECT_FALSE(focus.capturing());
    EXPECT_FALSE(key("W"));
}

}  // namespace
}  // namespace cs
