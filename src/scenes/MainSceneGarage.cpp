// The garage view: the car strip, the forward button with the price and lock, the car's stats.
#include <array>

#include "garage/CarRoster.h"
#include "scenes/MainScene.h"

namespace cs {

namespace {

// Indexed by car number, for the strip buttons and for the large name above the car. The loops
// below count to 10, so the list must keep ten entries.
constexpr std::array<const char*, 10> kNames{"Hatch", "Civic", "Roadster", "Coupe", "Muscle",
                                             "Rally", "Drift", "GT",       "Super", "Hyper"};

// Centres the ten buttons on the screen: car 0 lands at -810 and car 9 at 810. At 160 wide and 180
// apart they leave gaps of 20.
float stripX(int car) {
    return -810.0f + 180.0f * static_cast<float>(car);
}

Image& addHiddenImage(GameObject& parent, const std::string& name, const char* sprite,
                      WidgetRect rect) {
    Image& image = parent.createChild(name).AddComponent<Image>();
    image.sprite = sprite;
    image.rect = rect;
    // Hides the whole object, not just the picture, so anything later placed under it is hidden
    // with it.
    image.gameObject().SetActive(false);
    return image;
}

Image& addBar(GameObject& parent, const std::string& name, float y) {
    Image& bar = parent.createChild(name).AddComponent<Image>();
    bar.sprite = "stat-bar";
    bar.fillMethod = ImageFill::Horizontal;
    // Spans x -740 to -380, just right of the stat names, which end at -750. The caller passes the
    // y of the matching name.
    bar.rect = at(-560, y, 360, 30);
    return bar;
}

// Car `car`'s button in the strip with its highlight, price below it and, for star-gated cars,
// star label above it; those sit on the button, so their places are from its centre.
void buildStripButton(GameObject& strip, MainMenuController& menu, int car) {
    GarageStrip& garage = menu.garage;
    const float x = stripX(car);
    // The car number is captured by value, so each button keeps its own; the menu is captured by
    // reference and must outlive the strip.
    Button& button = addButton(strip, "Car" + std::to_string(car), kNames[car],
                               at(x, -420, 160, 110), [&menu, car] { menu.right(car); });
    GameObject& slot = button.gameObject();
    // Eight units larger than the button on each side. At 176 wide it still clears a neighbour's
    // highlight by 4, as the buttons are 180 apart.
    Image& highlight =
        addHiddenImage(slot, "highlighter" + std::to_string(car), "highlight", at(0, 0, 176, 126));
    highlight.color = Color{1.0f, 0.95f, 0.55f, 0.35f};  // a glow that leaves the name to read
    // highlighter, ownedMark and price each gain one entry per call, so they are indexed by car
    // number only while the cars are built in order from 0.
    garage.highlighter.emplace_back(&highlight.gameObject());
    Text& owned = addText(slot, "owned" + std::to_string(car), "OWNED", at(0, 36, 150, 36));
    owned.color = Color{0.45f, 0.95f, 0.5f, 1.0f};  // green: it is yours
    owned.fontSize = 26;
    owned.gameObject().SetActive(false);
    garage.ownedMark.emplace_back(&owned.gameObject());
    garage.price.emplace_back(&addText(slot, "price" + std::to_string(car),
                                       std::string(kCarPriceLabels[car]), at(0, -80, 170, 40)));
    // Cars without a star label add nothing, so CarStars is shorter than the other lists and is
    // not indexed by car number. A car that has a label must also have a star requirement, as that
    // is read without a check.
    if (const std::optional<int> label = starLabelIndex(car)) {
        Text& stars = addText(slot, "CarStars" + std::to_string(*label),
                              std::to_string(*starRequirement(car)), at(0, 80, 160, 40));
        stars.color = Color{1.0f, 0.82f, 0.3f, 1.0f};  // the stars it takes, in star gold
        garage.CarStars.emplace_back(&stars);
    }
}

void buildForward(GameObject& controls, MainMenuController& menu) {
    GarageStrip& garage = menu.garage;
    Button& forward = addButton(controls, "nextbtn", garage.nextSprite, at(800, -200, 220, 120),
                                [&menu] { menu.BuyVehical(); });
    Image& face = forward.gameObject().AddComponent<Image>();
    face.sprite = garage.nextSprite;
    // The face is drawn exactly where the button takes presses. The rect is copied, so moving one
    // later does not move the other.
    face.rect = forward.rect;
    // Holds the picture on the button, not the button itself, so the sprite can be changed through
    // it.
    garage.nextbtn = &face;
    GameObject& tag =
        addHiddenImage(controls, "priceLabel", "price-tag", at(800, -60, 260, 80)).gameObject();
    garage.priceLabel = &tag;
    Text& shown = addText(controls, "priceText", "", at(800, -60, 240, 60));
    // The price text lies beside its tag, not under it, so the two are hidden and shown
    // separately. The star text further down is a child of its frame and follows it.
    shown.gameObject().SetActive(false);
    garage.priceText = &shown;
    GameObject& stars =
        addHiddenImage(controls, "CarStar", "star-frame", at(800, 60, 260, 80)).gameObject();
    Image& icon = stars.createChild("CarStarIcon").AddComponent<Image>();
    icon.sprite = "star";
    // Placed from the frame's centre: the icon ends at x -55, just where the 160-wide text centred
    // on 25 begins.
    icon.rect = at(-80, 0, 50, 50);
    garage.CarStarText = &addText(stars, "CarStarText", "", at(25, 0, 160, 60));
    garage.CarStar = &stars;
    garage._lock = &addHiddenImage(controls, "_lock", "lock", at(0, 0, 200, 200)).gameObject();
}

// The car-stat display: per car its panel of four bars, and its name.
void buildCarStats(GameObject& view, MainMenuController& menu) {
    // The bars sit two levels down, and both this display and the car's own panel start inactive,
    // so both must be switched on for a car's bars to show.
    GameObject& display = view.createChild("property");
    display.SetActive(false);
    menu.garage.property = &display;
    constexpr std::array<const char*, 4> kStatNames{"Speed", "Nitro", "Accel", "Steering"};
    for (std::size_t i = 0; i < kStatNames.size(); ++i) {
        // Gives 150, 100, 50 and 0, the same heights the four bars below are given by hand. Change
        // both together. The names are made once and serve every car.
        const float y = 150.0f - 50.0f * static_cast<float>(i);
        addText(display, std::string(kStatNames[i]) + "Name", kStatNames[i], at(-840, y, 180, 40));
    }
    for (int car = 0; car < 10; ++car) {
        const std::string n = std::to_string(car);
        GameObject& panel = display.createChild("properties" + n);
        panel.SetActive(false);
        menu.upgrades.speedProperty.emplace_back(&addBar(panel, "speedProperty" + n, 150));
        menu.upgrades.nitroProperty.emplace_back(&addBar(panel, "nitroProperty" + n, 100));
        menu.upgrades.accelProperty.emplace_back(&addBar(panel, "accelProperty" + n, 50));
        menu.upgrades.strProperty.emplace_back(&addBar(panel, "strProperty" + n, 0));
        menu.garage.properties.emplace_back(&panel);
        // Above the upgrade panel, which covers the middle of the screen.
        Text& name = addText(view, "CarsNames" + n, kNames[car], at(0, 410, 500, 70));
        name.gameObject().SetActive(false);
        // The name hangs on the view, not on the stat display, so hiding the display leaves it
        // showing and it has to be switched off by itself.
        menu.garage.CarsNames.emplace_back(&name.gameObject());
    }
}

}  // namespace

void buildGarageView(GameObject& canvas, MainMenuController& menu) {
    GameObject& view = addHiddenPanel(canvas, "CarBg", at(0, 0, 1920, 1080));
    // buildMainScene reads this straight afterwards to place the upgrade view, so it must be set
    // here.
    menu.garage.CarBg = &view;
    addTotals(view, menu.totals.totalCoins, menu.totals.totalCarSoretext, menu.totals.totalStarText,
              "totalCoins", "totalCarSoretext", "totalStarText");
    GameObject& strip = view.createChild("upgradeHide");
    // The strip and the forward controls are two separate groups, so each can be hidden with one
    // call, without touching the stats or the Upgrade and Back buttons.
    menu.upgrades.upgradeHide = &strip;
    for (int car = 0; car < 10; ++car) {
        buildStripButton(strip, menu, car);
    }
    GameObject& controls = view.createChild("disableonUpgrade");
    menu.garage.disableonUpgrade = &controls;
    buildForward(controls, menu);
    buildCarStats(view, menu);
    menu.garage.upgradeBtn =
        &addMenuButton(view, menu, "Upgrade", "Upgrade", at(800, 200, 220, 100)).gameObject();
    menu.upgrades.simpleExit =
        &addButton(view, "simpleExit", "Back", at(-820, 440, 200, 90), [&menu] {
             menu.Back();
         }).gameObject();
}

}  // namespace cs
