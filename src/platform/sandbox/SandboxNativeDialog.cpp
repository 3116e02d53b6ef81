/*
 * Plays the native dialog by holding at most one shown dialog and turning its answer into a queued
 * call to the subscribers. show and answer may come in either order: whichever comes second
 * triggers announce, which clears the screen at once and leaves the handlers to the next delivery.
 */
#include "platform/sandbox/SandboxNativeDialog.h"

#include <utility>

namespace cs {

namespace {

std::string answerName(DialogAnswer answer) {
    switch (answer) {
        case DialogAnswer::Yes:
            return "yes";
        case DialogAnswer::No:
            return "no";
        case DialogAnswer::Other:
            return "other";
    }
    return "?";
}

}  // namespace

void SandboxNativeDialog::show(const std::string& title, const std::string& message,
                               const std::string& link) {
    transcript_.call("dialog.show \"" + title + "\"");
    if (onScreen_) {
        transcript_.log("sandbox: dialog: \"" + onScreen_->title + "\" replaced unanswered");
    }
    onScreen_ = ShownDialog{title, message, link};
    // Taking the stored answer also empties it, so it answers one dialog and the one after that
    // waits again.
    if (nextAnswer_) {
        announce(*std::exchange(nextAnswer_, std::nullopt));
    }
}

DialogSubscription SandboxNativeDialog::subscribe(Handler handler) {
    handlers_.emplace(++lastSubscription_, std::move(handler));
    return lastSubscription_;
}

void SandboxNativeDialog::unsubscribe(DialogSubscription subscription) {
    handlers_.erase(subscription);
}

void SandboxNativeDialog::answer(DialogAnswer answer) {
    if (!onScreen_) {
        transcript_.log("sandbox: dialog: no dialog on screen; " + answerName(answer) +
                        " answers the next one");
        // A second early answer overwrites the first: No and then Yes leaves Yes for the next
        // dialog.
        nextAnswer_ = answer;
        return;
    }
    announce(answer);
}

void SandboxNativeDialog::announce(DialogAnswer answer) {
    transcript_.log("sandbox: dialog: \"" + onScreen_->title + "\" answered " + answerName(answer));
    onScreen_.reset();
    // Handlers that unsubscribe during the delivery, or are removed by another handler, are
    // skipped from then on.
    notifier_.post([this, answer] {
        // The copy keeps the loop valid while handlers subscribe or unsubscribe; one added during
        // the delivery is not in it and first hears a later answer.
        const auto handlers = handlers_;
        for (const auto& [subscription, handler] : handlers) {
            if (handlers_.count(subscription) != 0 && handler) {
                handler(answer);
            }
        }
    });
}

}  // namespace cs
