#include "ads/NoVideoNotice.h"

#include "engine/Widgets.h"

namespace cs {

namespace {

struct NoticeRegistration {
    Ref<NoVideoNotice> notice;
};

// A dark strip at the top of the screen, faint enough to let touches through to what is under it.
NoVideoNotice& build(Engine& engine) {
    GameObject& root = engine.scenes().persistentScene().createObject("NoVideoNotice");
    Image& strip = root.AddComponent<Image>();
    strip.rect = WidgetRect{{0.5f, 1}, {0, -190}, {1100, 110}};
    strip.color = Color{0.05f, 0.05f, 0.08f, 0.45f};
    Text& text = root.createChild("NoVideoText").AddComponent<Text>();
    text.rect = WidgetRect{{0.5f, 0.5f}, {0, 0}, {1040, 80}};
    text.text = NoVideoNotice::kText;
    text.fontSize = 40;
    return root.AddComponent<NoVideoNotice>();
}

}  // namespace

void NoVideoNotice::show(Engine& engine) {
    Ref<NoVideoNotice>& registered = engine.global<NoticeRegistration>().notice;
    if (!registered) {
        registered = &build(engine);
    }
    registered->left_ = kShownFor;
    registered->gameObject().SetActive(true);
}

void NoVideoNotice::Update() {
    left_ -= engine().time().unscaledDeltaTime();
    if (left_ <= 0) {
        gameObject().SetActive(false);
    }
}

}  // namespace cs
