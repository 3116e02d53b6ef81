// The garage view: the car strip, the forward button with the price and lock, the car's stats.
#include <array>

#include "garage/CarRoster.h"
#include "scenes/MainScene.h"

namespace cs {

namespace {

constexpr std::array<const char*, 10> kNames{"Hatch", "Civic", "Roadster", "Coupe", "Muscle",
                                             "Rally", "Drift", "GT",       "Super", "Hyper"};

float stripX(int car) {
    return -810.0f + 180.0f * static_cast<float>(car);
}

Image& addHiddenImage(GameObject& parent, const std::string& name, const char* sprite,
                      WidgetRect rect) {
    Image& image = parent.createChild(name).AddComponent<Image>();
    image.sprite = sprite;
    image.rect = rect;
    image.gameObject().SetActive(false);
    return image;
}

Image& addBar(GameObject& parent, const std::string& name, float y) {
    Image& bar = parent.createChild(name).AddComponent<Image>();
    bar.sprite = "stat-bar";
    bar.fillMethod = ImageFill::Horizontal;
    bar.rect = at(-620, y, 360, 30);
    return bar;
}

// Car `car`'s button in the strip with its highlight frame, price and, for star-gated cars,
// star label.
void buildStripButton(GameObject& strip, MainMenuController& menu, int car) {
    const float x = stripX(car);
    Button& button = addButton(strip, "Car" + std::to_string(car), kNames[car],
                               at(x, -420, 160, 110), [&menu, car] { menu.right(car); });
    GameObject& slot = button.gameObject();
    menu.highlighter.emplace_back(&addHiddenImage(slot, "highlighter" + std::to_string(car),
                                                  "highlight", at(x, -420, 176, 126))
                                       .gameObject());
    menu.price.emplace_back(&addText(slot, "price" + std::to_string(car),
                                     std::string(kCarPriceLabels[car]), at(x, -490, 160, 40)));
    if (const std::optional<int> label = starLabelIndex(car)) {
        menu.CarStars.emplace_back(&addText(slot, "CarStars" + std::to_string(*label),
                                            std::to_string(*starRequirement(car)),
                                            at(x, -350, 160, 40)));
    }
}

void buildForward(GameObject& controls, MainMenuController& menu) {
    Button& forward = addButton(controls, "nextbtn", menu.nextSprite, at(800, -200, 220, 120),
                                [&menu] { menu.BuyVehical(); });
    Image& face = forward.gameObject().AddComponent<Image>();
    face.sprite = menu.nextSprite;
    face.rect = forward.rect;
    menu.nextbtn = &face;
    GameObject& tag =
        addHiddenImage(controls, "priceLabel", "price-tag", at(800, -60, 260, 80)).gameObject();
    menu.priceLabel = &tag;
    Text& shown = addText(controls, "priceText", "", at(800, -60, 240, 60));
    shown.gameObject().SetActive(false);
    menu.priceText = &shown;
    GameObject& stars =
        addHiddenImage(controls, "CarStar", "star-frame", at(800, 60, 260, 80)).gameObject();
    menu.CarStarText = &addText(stars, "CarStarText", "", at(800, 60, 200, 60));
    menu.CarStar = &stars;
    menu._lock = &addHiddenImage(controls, "_lock", "lock", at(0, 0, 200, 200)).gameObject();
}

// The car-stat display: per car its panel of four bars, and its name.
void buildCarStats(GameObject& view, MainMenuController& menu) {
    GameObject& display = view.createChild("property");
    display.SetActive(false);
    menu.property = &display;
    for (int car = 0; car < 10; ++car) {
        const std::string n = std::to_string(car);
        GameObject& panel = display.createChild("properties" + n);
        panel.SetActive(false);
        menu.speedProperty.emplace_back(&addBar(panel, "speedProperty" + n, 150));
        menu.nitroProperty.emplace_back(&addBar(panel, "nitroProperty" + n, 100));
        menu.accelProperty.emplace_back(&addBar(panel, "accelProperty" + n, 50));
        menu.strProperty.emplace_back(&addBar(panel, "strProperty" + n, 0));
        menu.properties.emplace_back(&panel);
        Text& name = addText(view, "CarsNames" + n, kNames[car], at(0, 330, 500, 80));
        name.gameObject().SetActive(false);
        menu.CarsNames.emplace_back(&name.gameObject());
    }
}

}  // namespace

void buildGarageView(GameObject& canvas, MainMenuController& menu) {
    GameObject& view = addHiddenPanel(canvas, "CarBg", at(0, 0, 1920, 1080));
    menu.CarBg = &view;
    addTotals(view, menu.totalCoins, menu.totalCarSoretext, menu.totalStarText, "totalCoins",
              "totalCarSoretext", "totalStarText");
    GameObject& strip = view.createChild("upgradeHide");
    menu.upgradeHide = &strip;
    for (int car = 0; car < 10; ++car) {
        buildStripButton(strip, menu, car);
    }
    GameObject& controls = view.createChild("disableonUpgrade");
    menu.disableonUpgrade = &controls;
    buildForward(controls, menu);
    buildCarStats(view, menu);
    menu.upgradeBtn =
        &addMenuButton(view, menu, "Upgrade", "Upgrade", at(800, 200, 220, 100)).gameObject();
    menu.simpleExit = &addButton(view, "simpleExit", "Back", at(-820, 440, 200, 90), [&menu] {
                           menu.Back();
                       }).gameObject();
}

}  // namespace cs
