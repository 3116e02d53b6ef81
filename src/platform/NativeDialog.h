#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cs {

enum class DialogAnswer { Yes, No, Other };

// 0 is never a valid subscription.
using DialogSubscription = std::uint64_t;

// A native dialog with a title, a message and a link; the answer is announced through a
// completion event, on the game thread.
class NativeDialog {
  public:
    using Handler = std::function<void(DialogAnswer)>;

    virtual ~NativeDialog() = default;
    virtual void show(const std::string& title, const std::string& message,
                      const std::string& link) = 0;
    virtual DialogSubscription subscribe(Handler handler) = 0;
    // Unknown or already removed subscriptions are ignored.
    virtual void unsubscribe(DialogSubscription subscription) = 0;
};

}  // namespace cs
