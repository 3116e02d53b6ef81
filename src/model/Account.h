#pragma once

#include "model/SaveRecord.h"

namespace cs {

// The game-services account: whether the sign-in (and its one-time bonus) is still offered and
// whether the player has signed in.
class Account : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    bool signinOffered() const;
    bool hasSigninOffer() const;
    // The player has taken the sign-in: the key is there and no longer offers it.
    bool signinTaken() const;
    void setSigninOffered(bool offered);

    bool hasLoginFlag() const;
    void setLoggedIn(bool loggedIn);
};

}  // namespace cs
