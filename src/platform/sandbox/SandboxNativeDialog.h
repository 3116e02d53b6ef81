#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/NativeDialog.h"
#include "platform/sandbox/SandboxNotifier.h"

namespace cs {

struct ShownDialog {
    std::string title;
    std::string message;
    std::string link;
};

// Native dialogs for headless runs: a dialog stays on screen until the script (or the player, in
// the drawn dialog) answers it; an
// answer given while none is up answers the next one shown. Subscribers hear the answer on the
// next delivery.
class SandboxNativeDialog : public NativeDialog {
  public:
    SandboxNativeDialog(Transcript& transcript, MainThreadQueue& queue)
        : transcript_(transcript), notifier_(queue) {}

    void show(const std::string& title, const std::string& message,
              const std::string& link) override;
    DialogSubscription subscribe(Handler handler) override;
    void unsubscribe(DialogSubscription subscription) override;

    // Script.
    void answer(DialogAnswer answer);

    const std::optional<ShownDialog>& onScreen() const { return onScreen_; }
    std::size_t subscribers() const { return handlers_.size(); }

  private:
    void announce(DialogAnswer answer);

    Transcript& transcript_;
    SandboxNotifier notifier_;
    std::optional<ShownDialog> onScreen_;
    std::optional<DialogAnswer> nextAnswer_;
    std::map<DialogSubscription, Handler> handlers_;
    DialogSubscription lastSubscription_ = 0;
};

}  // namespace cs
