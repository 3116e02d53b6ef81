/*
 * Draws the native dialog and the in-app review as cards over a curtain, and turns their button
 * presses into answers to the platform's services. build creates both hidden; after that update
 * copies the services' state into the widgets, so a press changes the service and the card follows
 * at the next update. build must run before update or dismiss, which use the stored widgets
 * unchecked.
 */
#include "platform/sandbox/SandboxDialogs.h"

#include "engine/Engine.h"
#include "platform/sandbox/SandboxPlatform.h"
#include "platform/sandbox/SandboxWidgets.h"

namespace cs {

namespace {

constexpr int kStars = 5;

// Returns the card, not the curtain. The curtain is the card's parent and starts inactive, so
// callers keep card.parent() as the object to show and hide, and the card goes with it.
GameObject& dialogCard(GameObject& overlay, const std::string& name, Vec2 size) {
    GameObject& screen =
        addSandboxPanel(overlay, name, wholeScreen(), sandboxColors::kCurtain).gameObject();
    screen.SetActive(false);
    return addSandboxPanel(screen, name + "Card", centredRect(0, 0, size.x, size.y),
                           sandboxColors::kCard)
        .gameObject();
}

Text& darkText(GameObject& parent, const std::string& name, std::string text, WidgetRect rect,
               int size) {
    Text& widget = addSandboxText(parent, name, std::move(text), rect, size);
    widget.color = sandboxColors::kDarkText;
    return widget;
}

}  // namespace

void SandboxDialogs::build(GameObject& overlay, SandboxPlatform& platform, Engine& engine) {
    buildNative(overlay, platform, engine);
    buildReview(overlay, platform);
}

void SandboxDialogs::buildNative(GameObject& overlay, SandboxPlatform& platform, Engine& engine) {
    GameObject& card = dialogCard(overlay, "NativeDialogScreen", {1200, 560});
    nativeTitle_ = &darkText(card, "DialogTitle", "", {{0.5f, 1}, {0, -80}, {1100, 90}}, 54);
    nativeMessage_ = &darkText(card, "DialogMessage", "", {{0.5f, 0.5f}, {0, 20}, {1100, 160}}, 36);
    SandboxNativeDialog& dialog = platform.nativeDialog();
    addSandboxButton(card, "DialogYes", "Yes", {{0.5f, 0}, {-200, 100}, {320, 110}},
                     [&dialog, &engine] {
                         // The link is copied before the answer is given, so opening it doesn't
                         // depend on the dialog still being on screen afterwards. With no dialog
                         // up the link is empty and nothing is opened.
                         const std::string link = dialog.onScreen() ? dialog.onScreen()->link : "";
                         dialog.answer(DialogAnswer::Yes);
                         if (!link.empty()) {
                             engine.app().OpenURL(link);
                         }
                     });
    Button& no = addSandboxButton(card, "DialogNo", "No", {{0.5f, 0}, {200, 100}, {320, 110}},
                                  [&dialog] { dialog.answer(DialogAnswer::No); });
    no.color = sandboxColors::kSecondary;
    no_ = &no;
    native_ = card.parent();
}

void SandboxDialogs::buildReview(GameObject& overlay, SandboxPlatform& platform) {
    GameObject& card = dialogCard(overlay, "ReviewDialog", {1100, 600});
    darkText(card, "ReviewTitle", "Enjoying the game?", {{0.5f, 1}, {0, -80}, {1000, 90}}, 54);
    darkText(card, "ReviewMessage", "Tap a star to rate it on Google Play",
             {{0.5f, 1}, {0, -170}, {1000, 60}}, 36);
    SandboxInAppReview& review = platform.inAppReview();
    for (int star = 1; star <= kStars; ++star) {
        // Centres the row on star 3: star 1 sits at (1 - 3) * 170 = -340, star 3 at 0 and star 5
        // at 340. Buttons 140 wide at a step of 170 leave gaps of 30. The 3 is the middle of
        // kStars, so the two must change together.
        const float x = static_cast<float>(star - 3) * 170.0f;
        Button& button = addSandboxButton(
            card, "ReviewStar" + std::to_string(star), std::to_string(star),
            {{0.5f, 0.5f}, {x, -30}, {140, 140}}, [&review, star] { review.answerDialog(star); });
        button.color = Color{1.0f, 0.78f, 0.15f, 1.0f};
    }
    // Zero stars stands for declining; answerDialog logs a rating just for counts above zero.
    Button& later =
        addSandboxButton(card, "ReviewNotNow", "Not now", {{0.5f, 0}, {0, 80}, {320, 100}},
                         [&review] { review.answerDialog(0); });
    later.color = sandboxColors::kSecondary;
    notNow_ = &later;
    review_ = card.parent();
}

// The null checks let this be asked before build has run.
bool SandboxDialogs::shown() const {
    return (native_ && native_->activeSelf()) || (review_ && review_->activeSelf());
}

// With both dialogs up the review is answered first and the native one stays for another call. It
// presses the real button, so the service hears the same answer as from a tap.
bool SandboxDialogs::dismiss() {
    if (review_->activeSelf()) {
        return notNow_->click();
    }
    return native_->activeSelf() && no_->click();
}

void SandboxDialogs::update(SandboxPlatform& platform) {
    const auto& onScreen = platform.nativeDialog().onScreen();
    // Both conditions are needed: a dialog answered by the script stays undrawn, and onScreen is
    // dereferenced below just when it holds a value.
    const bool native = platform.control().dialogByPlayer && onScreen.has_value();
    if (native) {
        nativeTitle_->text = onScreen->title;
        nativeMessage_->text = onScreen->message;
    }
    native_->SetActive(native);
    review_->SetActive(platform.control().reviewByPlayer && platform.inAppReview().dialogShown());
}

}  // namespace cs
