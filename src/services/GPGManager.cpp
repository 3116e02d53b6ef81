/*
 * Connects the game to the platform's games service: sign-in, achievements, the leaderboard and
 * the dialog offering to install the games app. Platform access is looked up afresh on each use
 * and may be absent, in which case the calls do little beyond recording themselves. There are two
 * sign-in routes: Signin ends the offer and may pay the bonus, while GPGSignIn first checks for
 * the app and then sets the logged-in flag. Answers arrive through callbacks that hold a Ref and
 * check it, since the manager may be gone by then.
 */
#include "services/GPGManager.h"
#include "model/Account.h"

#include <cstdio>

#include "engine/CallRecord.h"
#include "model/ProgressStore.h"
#include "model/Wallet.h"
#include "platform/PlatformAccess.h"

namespace cs {

namespace {

constexpr int kSigninBonus = 500;

}  // namespace

std::string englishOrdinal(int n) {
    const int lastTwo = n % 100;
    const int last = n % 10;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th" whatever their last digit, also in higher hundreds: 111 becomes
    // "111th", while 21 becomes "21st".
    if (lastTwo < 11 || lastTwo > 13) {
        suffix = last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
    }
    return std::to_string(n) + suffix;
}

void GPGManager::Awake() {
    // An instance that fails to register stops here, before it touches the configuration or the
    // saved account.
    if (!registerAtCreation(*this)) {
        return;
    }
    if (const GameConfig* config = gameConfig(engine())) {
        LeaderboardID = config->LeaderboardID;
        AchievementIDs = config->AchievementIDs;
    }
    Account account(engine());
    // Written only when the flag is missing, so a stored login survives a restart.
    if (!account.hasLoginFlag()) {
        account.setLoggedIn(false);
    }
}

void GPGManager::OnEnable() {
    // A zero dialog_ means not subscribed; testing it keeps a repeated enable from subscribing
    // twice.
    if (PlatformServices* services = platformServices(engine()); services && dialog_ == 0) {
        dialog_ = services->nativeDialog.subscribe(
            [this](DialogAnswer answer) { OnDialogPopupComplete(answer); });
    }
}

// The dialog callback captures a bare `this`, so the subscription must end here, and zeroing
// dialog_ lets the next OnEnable subscribe again.
void GPGManager::OnDisable() {
    if (PlatformServices* services = platformServices(engine()); services && dialog_ != 0) {
        services->nativeDialog.unsubscribe(dialog_);
        dialog_ = 0;
    }
}

void GPGManager::Start() {
    if (GamesService* service = games()) {
        service->activate();
    }
    Account account(engine());
    // A first run stores the offer as open before it is read below; later runs keep the stored
    // value, so an offer that has ended stays ended.
    if (!account.hasSigninOffer()) {
        account.setSigninOffered(true);
    }
    if (account.signinOffered()) {
        engine().log("Sign in Enable");
    } else {
        engine().log("Sign in Disable");
        signinEnded.invoke();
    }
}

GamesService* GPGManager::games() {
    PlatformServices* services = platformServices(engine());
    return services != nullptr ? &services->gamesService : nullptr;
}

void GPGManager::record(const std::string& operation) {
    recordCall(engine(), "GPGManager." + operation);
}

void GPGManager::Signin() {
    record("Signin");
    GamesService* service = games();
    if (service == nullptr) {
        return;
    }
    service->activate();
    Ref<GPGManager> self(this);
    service->authenticate([self](bool success) {
        if (GPGManager* manager = self.get()) {
            success ? manager->signedIn() : manager->engine().log("Login Failed");
        }
    });
}

// The first sign-in bonus: paid only while "Signin" still offers it.
void GPGManager::signedIn() {
    games()->setPopupPositionBottom();
    signinEnded.invoke();
    Account account(engine());
    // Read before the offer is cleared on the next line; the other way round the bonus would never
    // be paid. A second successful sign-in finds the offer closed and pays nothing.
    const bool bonusDue = account.signinOffered();
    account.setSigninOffered(false);
    if (bonusDue) {
        Wallet(engine()).addCoins(kSigninBonus);
    }
}

void GPGManager::GPGSignIn() {
    record("GPGSignIn");
    const GameConfig* config = gameConfig(engine());
    if (!IsAppInstalled(config != nullptr ? config->gamesAppPackage : std::string())) {
        OnDialogPopUp();
        return;
    }
    // Not null here: without platform services IsAppInstalled returns false, and the method has
    // already left through the dialog.
    GamesService* service = games();
    service->activate();
    Ref<GPGManager> self(this);
    service->authenticate([self](bool success) {
        GPGManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        if (!success) {
            manager->engine().log("Login Failed");
            return;
        }
        // This route leaves the sign-in offer and its bonus alone; those belong to signedIn.
        Account(manager->engine()).setLoggedIn(true);
        manager->games()->setPopupPositionBottom();
    });
}

// True only when the platform finds a launch intent for the package. An error is logged and counts
// as not installed, which makes GPGSignIn show the install dialog.
bool GPGManager::IsAppInstalled(const std::string& bundleID) {
    PlatformServices* services = platformServices(engine());
    if (services == nullptr) {
        return false;
    }
    engine().log(" ********LaunchOtherApp ");
    const LaunchIntentResult result = services->packageQuery.launchIntent(bundleID);
    if (result.status == LaunchIntentStatus::Error) {
        engine().log("exception" + result.error);
        return false;
    }
    return result.status == LaunchIntentStatus::Found;
}

void GPGManager::OnDialogPopUp() {
    PlatformServices* services = platformServices(engine());
    const GameConfig* config = gameConfig(engine());
    if (services == nullptr) {
        return;
    }
    services->nativeDialog.show(
        "Install GPG App",
        "Do you want to install Google Play Games to use Achievements and Leaderboard?",
        config != nullptr ? config->gamesAppStorePage : std::string());
}

void GPGManager::OnDialogPopupComplete(DialogAnswer state) {
    if (state == DialogAnswer::Yes) {
        engine().log("Yes button pressed");
    } else if (state == DialogAnswer::No) {
        engine().log("No button pressed");
    }
}

void GPGManager::ShowAchievement() {
    record("ShowAchievement");
    GamesService* service = games();
    if (service != nullptr && service->isAuthenticated()) {
        engine().log("Achievements");
        service->showAchievementsUI();
    }
}

void GPGManager::ShowLeaderboard() {
    record("ShowLeaderboard");
    GamesService* service = games();
    if (service != nullptr && service->isAuthenticated()) {
        engine().log("learderboard");
        service->showLeaderboardUI(LeaderboardID);
    }
}

void GPGManager::postScore(int score) {
    // Recorded before the sign-in check, so the call record also holds scores that are not sent.
    recordCall(engine(), withArgument("GPGManager.postScore", score));
    GamesService* service = games();
    if (service == nullptr || !service->isAuthenticated()) {
        return;
    }
    Ref<GPGManager> self(this);
    service->reportScore(LeaderboardID, score, [self](bool success) {
        if (GPGManager* manager = self.get()) {
            manager->engine().log(success ? "Score post Success" : "Score post Failed");
        }
    });
}

void GPGManager::unlockAchievement(int slot) {
    char name[32];
    // Two digits match the public method names: slot 3 is recorded as "UnlockAchievment03". The
    // buffer has room for any int, because an out-of-range slot is recorded too before it is
    // rejected.
    std::snprintf(name, sizeof name, "UnlockAchievment%02d", slot);
    record(name);
    GamesService* service = games();
    if (slot < 1 || slot > static_cast<int>(kAchievementCount) || service == nullptr ||
        !service->isAuthenticated()) {
        return;
    }
    Ref<GPGManager> self(this);
    const std::string ordinal = englishOrdinal(slot);
    service->reportProgress(
        AchievementIDs[static_cast<std::size_t>(slot - 1)], 100.0, [self, ordinal](bool success) {
            if (GPGManager* manager = self.get()) {
                manager->engine().log(ordinal +
                                      (success ? " achievement Success" : " achievement Failed"));
            }
        });
}

}  // namespace cs
