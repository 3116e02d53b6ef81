#include <string>

#include "engine/Scene.h"
#include "menus/RecordsList.h"
#include "model/LevelProgress.h"
#include "race/RecordBook.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace cs {

namespace {

// Two columns, GT on the left and impossible on the right, a level a row.
constexpr float kColumnX = 440.0f;
constexpr float kColumnWidth = 860.0f;
constexpr float kFirstRowY = 300.0f;
constexpr float kRowHeight = 44.0f;

}  // namespace

void buildRecordsScene(Scene& scene) {
    auto& list = scene.createObject("recordsList").AddComponent<RecordsList>();
    GameObject& canvas = scene.createObject("Canvas");
    addText(canvas, "Title", "RECORDS", at(0, 400, 900, 100));
    // A dark card under the rows, so they read over the bright sky.
    const float top = kFirstRowY + kRowHeight * 0.5f + 10.0f;
    const float bottom = kFirstRowY - kRowHeight * (static_cast<float>(kLevelCount) - 0.5f) - 10.0f;
    addPanel(
        canvas, "recordsCard",
        at(0, (top + bottom) * 0.5f, 2.0f * (kColumnX + kColumnWidth * 0.5f) + 20.0f, top - bottom))
        .GetComponent<Image>()
        ->raycastTarget = false;
    for (const bool impossible : {false, true}) {
        const float x = impossible ? kColumnX : -kColumnX;
        for (int level = 1; level <= kLevelCount; ++level) {
            const float y = kFirstRowY - kRowHeight * static_cast<float>(level - 1);
            list.rows.emplace_back(&addText(canvas, "record_" + recordName(impossible, level), "",
                                            at(x, y, kColumnWidth, kRowHeight)));
        }
    }
    addButton(canvas, "backBtn", "Back", at(-800, -450, 200, 90), [&list] {
        list.backBtn();
    }).back = true;
}

}  // namespace cs
