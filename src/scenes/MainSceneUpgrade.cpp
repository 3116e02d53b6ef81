// The upgrade view: per car a panel of four stats (button, range text, price, bar, level pips)
// and the car's paint picker.
#include <array>

#include "garage/UpgradeLevelInc.h"
#include "garage/Upgrader.h"
#include "model/ProgressStore.h"
#include "scenes/MainScene.h"
#include "scenes/PaintWidgets.h"

namespace cs {

namespace {

constexpr int kPipCount = 5;  // levels 0 to 4

// The panel is a band across the top half, leaving the car below it to see while it is
// painted; places inside it are from its centre.
constexpr WidgetRect kFrame{{0.5f, 0.5f}, {0, 140}, {1880, 460}};
constexpr float kTopRowY = 175;
// Columns of a stat row.
constexpr float kLabelX = -660;
constexpr float kRangeX = -260;
constexpr float kPriceX = 160;
constexpr float kButtonX = 520;

struct StatRowLayout {
    Stat stat;
    const char* label;
    const char* arrays;  // stem of the widget arrays: "speed" → speedText, speedCoinsText, …
    float y;
};
constexpr std::array<StatRowLayout, 4> kRows{{
    {Stat::Speed, "Top speed", "speed", 110},
    {Stat::Nitro, "Nitro", "nitro", 20},
    {Stat::Accel, "Acceleration", "accel", -70},
    {Stat::Steering, "Steering", "steering", -160},
}};

using PipClick = void (UpgradeLevelInc::*)(int);
using TextArrays = std::vector<Ref<Text>> UpgradeView::*;
using BarArray = std::vector<Ref<Image>> Upgrader::*;
using PipArray = UpgradeLevelInc::PipArrays UpgradeLevelInc::*;

struct StatWiring {
    TextArrays texts, prices;
    BarArray bars;
    PipArray pips;
    const char* barStem;
    const char* pipStem;
    PipClick click;
};
constexpr std::array<StatWiring, 4> kWiring{{
    {&UpgradeView::speedText, &UpgradeView::speedCoinsText, &Upgrader::speedFillBar,
     &UpgradeLevelInc::speedLevel, "speedFillBar", "speedLevel", &UpgradeLevelInc::SpeedClick},
    {&UpgradeView::nitroText, &UpgradeView::nitroCoinsText, &Upgrader::nitroFillBar,
     &UpgradeLevelInc::nitroLevel, "nitroFillBar", "nitroLevel", &UpgradeLevelInc::NitroClick},
    {&UpgradeView::accelText, &UpgradeView::accelCoinsText, &Upgrader::accelFillBar,
     &UpgradeLevelInc::accelLevel, "accelFillBar", "accelLevel", &UpgradeLevelInc::AccelClick},
    {&UpgradeView::steeringText, &UpgradeView::steeringCoinsText, &Upgrader::strFillBar,
     &UpgradeLevelInc::strLevel, "strFillBar", "strLevel", &UpgradeLevelInc::StrClick},
}};

// The stat's button: the level pips move first, so they see the price before the purchase
// raises it.
void addStatButton(GameObject& row, MainSceneParts parts, const StatRowLayout& layout, int car) {
    const StatWiring& wiring = kWiring[static_cast<std::size_t>(layout.stat)];
    Button& buy = addButton(row, std::string(statButton(layout.stat)), "Upgrade",
                            at(kButtonX, layout.y - 10, 220, 80));
    UpgradeLevelInc& pips = parts.pips;
    Upgrader& upgrader = parts.upgrader;
    const GameObject* object = &buy.gameObject();
    // One commit for both: a kill mid-purchase leaves neither the pip nor the purchase.
    buy.onClick.add([&pips, click = wiring.click, car, &upgrader, object] {
        const ProgressStore::Batch purchase(ProgressStore(upgrader.engine()));
        (pips.*click)(car);
        upgrader.ButtonClick(*object);
    });
}

void buildStatRow(GameObject& panel, MainSceneParts parts, const StatRowLayout& layout, int car) {
    const StatWiring& wiring = kWiring[static_cast<std::size_t>(layout.stat)];
    const std::string n = std::to_string(car);
    const std::string stem = layout.arrays;
    addText(panel, stem + "Label", layout.label, at(kLabelX, layout.y - 10, 320, 60));
    (parts.menu.upgrades.*wiring.texts)
        .emplace_back(&addText(panel, stem + "Text" + n, "", at(kRangeX, layout.y, 300, 56)));
    (parts.menu.upgrades.*wiring.prices)
        .emplace_back(&addText(panel, stem + "CoinsText" + n, "", at(kPriceX, layout.y, 200, 56)));
    Image& bar = panel.createChild(wiring.barStem + n).AddComponent<Image>();
    bar.fillMethod = ImageFill::Horizontal;
    bar.rect = at(kRangeX, layout.y - 40, 340, 20);
    (parts.upgrader.*wiring.bars).emplace_back(&bar);
    std::vector<Ref<GameObject>>& pipRow = (parts.pips.*wiring.pips)[static_cast<std::size_t>(car)];
    for (int level = 0; level < kPipCount; ++level) {
        Image& pip =
            panel.createChild(wiring.pipStem + n + std::to_string(level)).AddComponent<Image>();
        pip.sprite = "pips" + std::to_string(level);
        pip.rect = at(kPriceX, layout.y - 40, 120, 24);
        pip.gameObject().SetActive(false);
        pipRow.emplace_back(&pip.gameObject());
    }
    addStatButton(panel, parts, layout, car);
}

// Closed by their own OK.
void addNotice(GameObject& parent, Ref<GameObject>& field, const char* name, const char* line) {
    GameObject& notice = addHiddenDialog(parent, name, at(0, 0, 700, 300));
    notice.GetComponent<Image>()->color.a = 1.0f;  // solid over the rows it covers
    addText(notice, "Text", line, at(0, 50, 640, 70));
    GameObject* self = &notice;
    addButton(notice, "Ok", "OK", at(0, -80, 160, 70), [self] { self->SetActive(false); });
    field = &notice;
}

}  // namespace

void buildUpgradeView(GameObject& carBg, MainSceneParts parts) {
    MainMenuController& menu = parts.menu;
    UpgradeView& view = menu.upgrades;
    GameObject& frame = addHiddenPanel(carBg, "upgradeParent", kFrame);
    // Solid, so the garage's own stat bars behind it do not show through.
    frame.GetComponent<Image>()->color.a = 1.0f;
    GameObject& panels = frame.createChild("upgradeParentPanel");
    panels.SetActive(false);
    for (int car = 0; car < 10; ++car) {
        GameObject& panel = panels.createChild("upgradePanel" + std::to_string(car));
        panel.SetActive(false);
        for (const StatRowLayout& layout : kRows) {
            buildStatRow(panel, parts, layout, car);
        }
        view.upgradePanel.emplace_back(&panel);
        const std::vector<Ref<MeshRenderer>> body{
            menu.garage.showroom.vehicalList[static_cast<std::size_t>(car)]
                ->GetComponent<MeshRenderer>()};
        view.colorPickerList.emplace_back(&addPaintPicker(panels, car, body));
    }
    GameObject& back =
        addMenuButton(frame, menu, "ExitUpgradePanel", "Back", at(-790, kTopRowY, 180, 70))
            .gameObject();
    back.SetActive(false);
    view.ExitUpgradePanel = &back;
    GameObject& done =
        addMenuButton(frame, menu, "UpgradeExit", "Done", at(790, kTopRowY, 180, 70)).gameObject();
    done.SetActive(false);
    view.ExitUpgradeMain = &done;
    view.upgradeParent = &frame;
    view.upgradeParentPanel = &panels;
    addNotice(carBg, view.upGradedPanel, "upGradedPanel", "Upgraded!");
    addNotice(carBg, view.lowBalancePanel, "lowBalancePanel", "Not enough coins");
}

}  // namespace cs
