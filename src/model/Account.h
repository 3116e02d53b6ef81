#pragma once

#include "model/ProgressStore.h"

namespace cs {

// The game-services account: whether the sign-in (and its one-time bonus) is still offered and
// whether the player has signed in.
class Account {
  public:
    explicit Account(Engine& engine) : store_(engine) {}
    explicit Account(ProgressStore store) : store_(store) {}

    bool signinOffered() const;
    bool hasSigninOffer() const;
    void setSigninOffered(bool offered);

    bool hasLoginFlag() const;
    void setLoggedIn(bool loggedIn);

  private:
    ProgressStore store_;
};

}  // namespace cs
