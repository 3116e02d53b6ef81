// The GT level list as the window's mouse and keys meet it: the strip dragged, wheeled and held
// to a side, a tap still pressing the tile under it, what lies outside the strip neither drawn
// nor pressed, and every tile's stars and lock inside the tile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/input/GamepadMapping.h"
#include "app/desktop/input/KeyboardInput.h"
#include "app/desktop/input/PointerInput.h"
#include "app/desktop/text/TextEntry.h"
#include "app/desktop/ui/LockShape.h"
#include "app/desktop/ui/StarShape.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {
namespace {

// The strip's band across the middle of the canvas.
constexpr float kStripY = 540.0f;

// Opens the level list anew for each test and drives it through the pointer or the keys. The strip
// moves under the pointer, so widgets_ goes stale: it holds the places as of the last place(), and
// a test must call place() or settle() after a scroll before it looks a tile up. SelectedLevel
// starts at 0, so a pressed tile shows as a change of that preference.
class LevelStripTest : public ::testing::Test {
  protected:
    LevelStripTest() {
        registerGameScenes(engine_.scenes());
        engine_.preferences().setInt("TutStates", 16);
        engine_.preferences().setInt("SelectedLevel", 0);
        engine_.preferences().setInt("Unlock", 14);
        reopen();
    }

    // Loads the scene from the preferences as they are now, so a test writes them first and calls
    // this after. The strip is looked up again and the widgets placed again because the old ones
    // belong to the scene that was left.
    void reopen() {
        engine_.scenes().LoadScene("LevelSelction");
        engine_.step();
        engine_.step();
        strip_ = engine_.scenes().find("Viewport")->GetComponent<ScrollStrip>();
        place();
    }

    void place() { widgets_ = placeWidgets(engine_.scenes()); }
    // Finds a placed button by its object's name, passing over other widgets of that name. Null
    // means the tile is not on screen. The pointer goes into widgets_, so the next place() makes
    // it invalid.
    const PlacedWidget* placed(const std::string& name) const {
        for (const PlacedWidget& p : widgets_) {
            if (p.widget->gameObject().name() == name && dynamic_cast<Button*>(p.widget)) {
                return &p;
            }
        }
        return nullptr;
    }
    // The button must be placed: there is no null check, so a test makes sure of that first.
    Vec2 centreOf(const std::string& name) const {
        const CanvasRect& r = placed(name)->rect;
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void tap(Vec2 point) {
        pointer_.press(point, widgets_, entry_);
        pointer_.release(point, widgets_);
    }
    // Drags from `from` by `dx`, a frame for each of `steps` moves.
    void drag(Vec2 from, float dx, int steps) {
        pointer_.press(from, widgets_, entry_);
        // The engine steps after every move, so the strip sees the drag spread over frames and has
        // a speed to glide with after the release. A drag of -500 in 10 steps moves 50 units a
        // frame.
        for (int i = 1; i <= steps; ++i) {
            pointer_.move(
                {from.x + dx * static_cast<float>(i) / static_cast<float>(steps), from.y});
            engine_.step();
        }
        pointer_.release({from.x + dx, from.y}, widgets_);
    }
    void settle() {
        // Long enough for a glide to die out; the arrow key test relies on the velocity being
        // exactly 0 after it. The widgets are then placed where the strip came to rest.
        for (int i = 0; i < 240; ++i) {
            engine_.step();
        }
        place();
    }
    int selected() { return engine_.preferences().getInt("SelectedLevel"); }
    bool loadingShown() { return engine_.scenes().find("loading") != nullptr; }

    Engine engine_;
    Ref<ScrollStrip> strip_;
    std::vector<PlacedWidget> widgets_;
    PointerInput pointer_;
    TextEntry entry_;
};

TEST_F(LevelStripTest, OnlyTheTilesOnScreenArePlacedUntilTheStripIsDraggedToTheOthers) {
    EXPECT_NE(placed("levels0"), nullptr);
    EXPECT_EQ(placed("levels11"), nullptr) << "far off the strip's right edge";

    // The null check comes first because centreOf needs a placed tile. The tile's middle must also
    // lie at least 200 units inside either edge of the 1920 wide canvas, so that a tap on it
    // cannot miss.
    const auto inView = [this] {
        return placed("levels11") != nullptr && centreOf("levels11").x > 200 &&
               centreOf("levels11").x < 1720;
    };
    // The cap on drags ends the loop if the strip does not move, and the assertion below then
    // fails the test. Even without any glide, 12 drags of 500 would cover 6000 units.
    for (int drags = 0; drags < 12 && !inView(); ++drags) {
        drag({1500, kStripY}, -500, 10);
        settle();
    }
    ASSERT_TRUE(inView());
    EXPECT_LT(strip_->offset(), -5000);
    EXPECT_EQ(selected(), 0) << "the drags pressed no tile";
    EXPECT_FALSE(loadingShown());

    tap(centreOf("levels11"));
    EXPECT_EQ(selected(), 11) << "a tap on level 12, dragged into view, presses it";
    EXPECT_TRUE(loadingShown());
}

TEST_F(LevelStripTest, APressThatMovesPastTheSlopDragsInsteadOfPressing) {
    const Vec2 tile = centreOf("levels1");
    pointer_.press(tile, widgets_, entry_);
    // Eight units stay within the slop, so the strip must not move at all and the release still
    // counts as a press.
    pointer_.move({tile.x - 8, tile.y});  // a shaky finger: still a press
    EXPECT_EQ(strip_->offset(), 0);
    pointer_.release({tile.x - 8, tile.y}, widgets_);
    EXPECT_EQ(selected(), 1) << "a press that stays put presses the tile";

    engine_.preferences().setInt("SelectedLevel", 0);
    reopen();  // before the pressed level's race opens
    // The tile's old position still fits because the strip is back at its start after reopen. Six
    // moves of 50 each pass the slop at once, and the slop is not taken off the distance: the
    // offset is the full -300.
    drag(tile, -300, 6);
    EXPECT_FLOAT_EQ(strip_->offset(), -300) << "the strip follows the pointer exactly";
    EXPECT_EQ(selected(), 0) << "the tile the drag began on is not pressed";
    settle();
    EXPECT_LT(strip_->offset(), -300) << "and glides on after the release";
}

TEST_F(LevelStripTest, AFingerOnAGlidingStripStopsIt) {
    drag({1500, kStripY}, -600, 6);
    engine_.step();
    pointer_.press({1500, kStripY}, widgets_, entry_);
    // The press comes while the strip still glides from the drag. Reading the offset after it
    // gives the place where the strip was caught, and with the finger held still no later frame
    // may change it.
    const float caught = strip_->offset();
    for (int i = 0; i < 30; ++i) {
        engine_.step();
    }
    EXPECT_FLOAT_EQ(strip_->offset(), caught);
}

TEST_F(LevelStripTest, TheWheelScrollsTheStripOnlyWhenOverIt) {
    // A positive turn goes towards the later tiles, which makes the offset negative. The far
    // larger turn back at the end of the test is clamped to 0, the strip's start.
    pointer_.wheel({960, kStripY}, widgets_, 3);
    EXPECT_FLOAT_EQ(strip_->offset(), -3 * strip_->wheelStep);
    pointer_.wheel({960, 1000}, widgets_, 3);  // over the totals bar
    EXPECT_FLOAT_EQ(strip_->offset(), -3 * strip_->wheelStep);
    pointer_.wheel({960, kStripY}, widgets_, -100);
    EXPECT_FLOAT_EQ(strip_->offset(), 0);
}

TEST_F(LevelStripTest, AHeldArrowKeyOrGamepadSlidesTheStripThatWay) {
    KeyboardInput keys;
    // The event is zeroed and given only the type and key that this test needs; the same event is
    // turned into the key-up further down.
    SDL_KeyboardEvent right{};
    right.type = SDL_KEYDOWN;
    right.keysym.sym = SDLK_RIGHT;
    keys.key(right, engine_);
    for (int i = 0; i < 30; ++i) {
        // The arguments are whether the player is typing, what the gamepad holds, and the strip to
        // slide. The feed goes before the step in each frame, so the step acts on the keys as they
        // are held now.
        keys.feed(engine_, false, {}, stripIn(widgets_));
        engine_.step();
    }
    const float after = strip_->offset();
    EXPECT_LT(after, -500) << "right brings the later tiles in";
    right.type = SDL_KEYUP;
    keys.key(right, engine_);
    // One more feed after the key-up, so that the strip is not left sliding on the last held
    // direction while it settles.
    keys.feed(engine_, true, {}, stripIn(widgets_));
    settle();
    EXPECT_EQ(strip_->velocity(), 0);

    PadReading stickRight;
    stickRight.stickX = 1;
    // Taken after the strip has come to rest. A leftover glide would otherwise move it and spoil
    // the comparison below.
    const float before = strip_->offset();
    for (int i = 0; i < 10; ++i) {
        keys.feed(engine_, true, heldFromPad(stickRight), stripIn(widgets_));
        engine_.step();
    }
    EXPECT_FLOAT_EQ(strip_->offset(), before) << "not while the player types into a field";
    // The same stick as in the loop above, with only the typing flag changed, so the flag alone
    // accounts for the difference.
    for (int i = 0; i < 10; ++i) {
        keys.feed(engine_, false, heldFromPad(stickRight), stripIn(widgets_));
        engine_.step();
    }
    EXPECT_LT(strip_->offset(), before) << "the gamepad's stick moves it as the keys do";
    settle();
    PadReading padLeft;
    padLeft.dpadLeft = true;
    const float stopped = strip_->offset();
    for (int i = 0; i < 10; ++i) {
        keys.feed(engine_, false, heldFromPad(padLeft), stripIn(widgets_));
        engine_.step();
    }
    EXPECT_GT(strip_->offset(), stopped) << "the d-pad's left brings the earlier tiles back";
}

TEST_F(LevelStripTest, EveryTilesStarsAndLockLieInsideTheTileWhereverTheStripIs) {
    engine_.preferences().setInt("Unlock", 3);
    // n % 4 runs through 1, 2, 3, 0, so the tiles between them show every number of stars from
    // none to three. These must be written before reopen, which builds the tiles.
    for (int n = 1; n <= 15; ++n) {
        engine_.preferences().setInt("LevelStar" + std::to_string(n), n % 4);
    }
    reopen();
    std::set<std::string> tilesSeen;
    // A stride of 530 is well under the canvas width of 1920, so neighbouring stops overlap and no
    // tile slips past between two of them. Each stop needs its own place(), since setting the
    // offset leaves widgets_ as it was.
    for (float offset = 0; offset >= strip_->minOffset(); offset -= 530) {
        strip_->setOffset(offset);
        place();
        for (const PlacedWidget& tile : widgets_) {
            if (dynamic_cast<Button*>(tile.widget) == nullptr ||
                tile.widget->gameObject().name().rfind("levels", 0) != 0) {
                continue;
            }
            tilesSeen.insert(tile.widget->gameObject().name());
            // Only direct children of the tile are compared. The full rectangles are used and not
            // the clipped ones, so a part that sticks out is caught even where the strip's edge
            // would hide it.
            for (const PlacedWidget& part : widgets_) {
                if (part.widget->gameObject().parent() != &tile.widget->gameObject()) {
                    continue;
                }
                const CanvasRect& r = part.rect;
                const CanvasRect& t = tile.rect;
                EXPECT_TRUE(r.x >= t.x && r.y >= t.y && r.x + r.width <= t.x + t.width &&
                            r.y + r.height <= t.y + t.height)
                    << part.widget->gameObject().name() << " sticks out of "
                    << tile.widget->gameObject().name();
            }
        }
    }
    // Guards against a sweep that checks nothing: with no tile found, the loops above would pass
    // without a single comparison. The set counts a tile once however many stops show it.
    EXPECT_EQ(tilesSeen.size(), 15u) << "every tile comes on screen between the ends";
}

TEST(StarShape, TheStarsCornersStayInsideItsBoxWhateverItsShape) {
    // Square, very wide, very tall and tiny boxes. In the 1 by 1 box an inset of 3 is larger than
    // the box itself, and the corners must still not end up outside it.
    const CanvasRect boxes[] = {{10, 20, 76, 76}, {0, 0, 300, 40}, {5, 5, 12, 90}, {0, 0, 1, 1}};
    for (const CanvasRect& box : boxes) {
        for (float inset : {0.0f, 3.0f}) {
            for (const Vec2& corner : starCorners(box, inset)) {
                EXPECT_TRUE(corner.x >= box.x - 1e-3f && corner.x <= box.x + box.width + 1e-3f &&
                            corner.y >= box.y - 1e-3f && corner.y <= box.y + box.height + 1e-3f)
                    << box.width << "x" << box.height << " inset " << inset;
            }
        }
    }
    // Point up (y down), five points further out than the five notches between them.
    const std::array<Vec2, 10> star = starCorners({0, 0, 100, 100});
    EXPECT_NEAR(star[0].x, 50, 1e-3f);
    EXPECT_LT(star[0].y, star[1].y);
    // Even entries are points and odd ones the notches that follow them, so the pairs run from (0,
    // 1) to (8, 9). Distances are taken from (50, 50), the middle of the 100 by 100 box.
    for (std::size_t i = 0; i < 10; i += 2) {
        const Vec2 point = star[i];
        const Vec2 notch = star[i + 1];
        EXPECT_GT(std::hypot(point.x - 50, point.y - 50), std::hypot(notch.x - 50, notch.y - 50));
    }
}

TEST(LockShape, ThePadlockStaysInsideTheTopRightOfItsBox) {
    const auto inside = [](const CanvasRect& part, const CanvasRect& box) {
        return part.x >= box.x && part.y >= box.y && part.x + part.width <= box.x + box.width &&
               part.y + part.height <= box.y + box.height;
    };
    const CanvasRect boxes[] = {{0, 0, 280, 200}, {100, 50, 200, 200}, {0, 0, 60, 400}};
    for (const CanvasRect& box : boxes) {
        const PadlockParts lock = padlockParts(box);
        EXPECT_TRUE(inside(lock.body, box)) << box.width << "x" << box.height;
        EXPECT_TRUE(inside(lock.shackle, box)) << box.width << "x" << box.height;
        // The body's left edge is compared, so the whole body lies in the right half: beyond x =
        // 140 in the 280 wide box. Here y grows downward, so a shackle above the middle has the
        // smaller y.
        EXPECT_GT(lock.body.x, box.x + box.width / 2) << "on the right, clear of the label";
        EXPECT_LT(lock.shackle.y, box.y + box.height / 2) << "at the top";
    }
}

// A strip narrower than the canvas: a tile half past its edge is clipped, one wholly past it is
// not placed, and neither takes the pointer outside the strip.
TEST(StripClip, WhatLiesOutsideTheStripIsNeitherDrawnNorPressed) {
    Engine engine;
    int clicks = 0;
    engine.scenes().registerScene("Clip", [&clicks](Scene& scene) {
        GameObject& canvas = scene.createObject("Canvas");
        GameObject& view = addPanel(canvas, "View", at(0, 0, 400, 200));  // x 760 to 1160
        ScrollStrip& strip = view.AddComponent<ScrollStrip>();
        strip.rect = at(0, 0, 400, 200);
        LayoutElement& content = view.createChild("content").AddComponent<LayoutElement>();
        content.rect = at(0, 0, 1200, 200);
        strip.content = &content;
        // The button's middle is at 960 + 200 = 1160, right on the strip's edge, so it spans 1060
        // to 1260 and half of it shows. The next one spans 1360 to 1460, wholly past the edge.
        addButton(content.gameObject(), "Half", "", at(200, 0, 200, 100), [&clicks] { ++clicks; });
        addButton(content.gameObject(), "Beyond", "", at(450, 0, 100, 100));
    });
    engine.scenes().LoadScene("Clip");
    engine.step();
    const std::vector<PlacedWidget> widgets = placeWidgets(engine.scenes());
    const PlacedWidget* half = nullptr;
    for (const PlacedWidget& p : widgets) {
        EXPECT_NE(p.widget->gameObject().name(), "Beyond");
        if (p.widget->gameObject().name() == "Half") {
            half = &p;
        }
    }
    ASSERT_NE(half, nullptr);
    // The clip is the strip's whole band, 760 to 1160, and not just the part of the button that
    // shows.
    EXPECT_FLOAT_EQ(half->clip.x, 760);
    EXPECT_FLOAT_EQ(half->clip.width, 400);
    PointerInput pointer;
    TextEntry entry;
    pointer.press({1200, 540}, widgets, entry);  // on the button, past the strip's edge
    pointer.release({1200, 540}, widgets);
    EXPECT_EQ(clicks, 0);
    // Still on the button but inside the band, so only the clip tells this press from the one at
    // 1200.
    pointer.press({1120, 540}, widgets, entry);
    pointer.release({1120, 540}, widgets);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace cs
