/*
 * Lays out the driving gauges on the race canvas: clock, progress bar, star targets, speed and two
 * banners. The RaceGauges component gets a pointer to each widget it updates, while the backings
 * are plain decoration it never hears of. A backing is added before the widget it lies behind, and
 * the two share a centre.
 */
#include "engine/Scene.h"
#include "race/RaceGauges.h"
#include "scenes/RaceScene.h"
#include "scenes/SceneKit.h"

namespace cs {

namespace {

constexpr Color kGaugeBacking{0.08f, 0.1f, 0.16f, 0.6f};
constexpr Color kProgressFill{0.35f, 0.8f, 0.45f, 1};
constexpr Color kWarning{0.95f, 0.25f, 0.2f, 1};
constexpr Color kFlash{1.0f, 0.85f, 0.25f, 1};

Image& addBacking(GameObject& parent, std::string name, WidgetRect rect) {
    Image& image = parent.createChild(std::move(name)).AddComponent<Image>();
    image.rect = rect;
    image.color = kGaugeBacking;
    // Backings take no pointer hits, so they do not block the controls around them.
    image.raycastTarget = false;
    return image;
}

Text& addGaugeText(GameObject& parent, std::string name, std::string text, WidgetRect rect,
                   int fontSize) {
    Text& label = addText(parent, std::move(name), std::move(text), rect);
    label.fontSize = fontSize;
    return label;
}

GameObject& addBanner(GameObject& parent, std::string name, std::string text, WidgetRect rect,
                      Color color) {
    Text& banner = addGaugeText(parent, std::move(name), std::move(text), rect, 64);
    banner.color = color;
    // Banners start hidden; the returned object is what the readout switches on and off.
    banner.gameObject().SetActive(false);
    return banner.gameObject();
}

}  // namespace

void buildRaceGauges(GameObject& canvas) {
    GameObject& gauges = canvas.createChild("Gauges");
    RaceGauges& readout = gauges.AddComponent<RaceGauges>();
    addBacking(gauges, "clockBacking", at(0, 410, 240, 56));
    readout.clock = &addGaugeText(gauges, "raceClock", "0 : 00", at(0, 410, 240, 56), 40);
    addBacking(gauges, "progressBacking", at(0, 366, 560, 16));
    Image& bar = gauges.createChild("raceProgress").AddComponent<Image>();
    // 4 units smaller each way than its backing, which leaves a 2 unit rim all round.
    bar.rect = at(0, 366, 556, 12);
    bar.color = kProgressFill;
    bar.fillMethod = ImageFill::Horizontal;
    bar.setFillAmount(0);
    bar.raycastTarget = false;
    readout.progress = &bar;
    addBacking(gauges, "targetsBacking", at(560, 436, 300, 140));
    const char* targets[] = {"3 stars: 0 : 50", "2 stars: 1 : 30", "1 star: finish"};
    // The loop runs to the size of readout.targets, which must not exceed the three strings above.
    // Rows go from most stars to fewest: i = 0 is "starTarget3" at y 480, i = 2 is "starTarget1"
    // at y 392.
    for (std::size_t i = 0; i < readout.targets.size(); ++i) {
        readout.targets[i] =
            &addGaugeText(gauges, "starTarget" + std::to_string(3 - i), targets[i],
                          at(560, 480 - 44.0f * static_cast<float>(i), 290, 44), 30);
    }
    // Above the bottom banner's strip.
    addBacking(gauges, "speedBacking", at(0, -350, 280, 76));
    readout.speed = &addGaugeText(gauges, "speedometer", "0 km/h", at(0, -350, 280, 76), 50);
    readout.wrongWay = &addBanner(gauges, "wrongWay", "WRONG WAY", at(0, 200, 700, 110), kWarning);
    readout.checkpointFlash =
        &addBanner(gauges, "checkpointFlash", "Checkpoint!", at(0, 290, 700, 90), kFlash);
}

}  // namespace cs
