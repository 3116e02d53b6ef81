/*
 * Keeps two yes/no flags in the save as 1 or 0, using the key's presence to tell a flag never
 * written from one written as 0, since both read as 0.
 */
#include "model/Account.h"

#include "model/Keys.h"

namespace cs {

bool Account::signinOffered() const {
    return store_.ReadInt(keys::Signin) == 1;
}
bool Account::hasSigninOffer() const {
    return store_.Contains(keys::Signin);
}
bool Account::signinTaken() const {
    // Without the presence test, a fresh save would count as having taken the sign-in.
    return hasSigninOffer() && !signinOffered();
}
void Account::setSigninOffered(bool offered) {
    store_.WriteInt(keys::Signin, offered ? 1 : 0);
}

bool Account::hasLoginFlag() const {
    return store_.Contains(keys::GPGLoggedIn);
}
void Account::setLoggedIn(bool loggedIn) {
    store_.WriteInt(keys::GPGLoggedIn, loggedIn ? 1 : 0);
}

}  // namespace cs
