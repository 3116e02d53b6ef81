#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/PlatformServices.h"
#include "platform/sandbox/SandboxAdMob.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxAnalytics.h"
#include "platform/sandbox/SandboxControl.h"
#include "platform/sandbox/SandboxGamesRecord.h"
#include "platform/sandbox/SandboxGamesService.h"
#include "platform/sandbox/SandboxInAppReview.h"
#include "platform/sandbox/SandboxNativeDialog.h"
#include "platform/sandbox/SandboxOrbisAds.h"
#include "platform/sandbox/SandboxPackageQuery.h"
#include "platform/sandbox/SandboxStartApp.h"

namespace cs {

class SandboxScreens;

// Every outside service, played by the game itself: each call is recorded in the transcript,
// and every notification is posted to the game thread's queue. Outcomes come from the scenario
// script (see command) until the services are handed to the player (SandboxControl), who
// answers in the screens the overlay draws. The games service keeps its record in
// `recordFolder` (the save's folder), or in memory without one.
class SandboxPlatform {
  public:
    SandboxPlatform(Transcript& transcript, MainThreadQueue& queue, const GameConfig& config,
                    std::optional<std::filesystem::path> recordFolder = std::nullopt);
    SandboxPlatform(const SandboxPlatform&) = delete;
    SandboxPlatform& operator=(const SandboxPlatform&) = delete;

    PlatformServices services();

    // One scenario line, split into words, whose first word is ads, gpg, dialog or review:
    //   ads admob interstitial loaded|failed
    //   ads admob rewarded loaded|failed|earned
    //   ads orbis supported yes|no
    //   ads orbis ready default|rewardedVideo yes|no
    //   ads startapp fill yes|no
    //   ads finish watched|skipped|failed
    //   gpg signin ok|fail          gpg signout
    //   gpg installed yes|no|error  gpg reports ok|fail
    //   dialog yes|no|other
    //   review ok|request-error|launch-error
    //   ads fill auto   gpg player   dialog player   review player   (hand over to the player)
    // False, with a one-line `error`, for anything else.
    bool command(const std::vector<std::string>& words, std::string& error);
    // Whether `words` are such a command, without acting on them.
    static bool isCommand(const std::vector<std::string>& words, std::string& error);

    // The engine whose window shows the services' screens; they are built when a service is
    // first handed to the player.
    void attach(Engine& engine);
    void handOverAds();
    void handOverGames();
    void handOverDialog();
    void handOverReview();
    void handOverAll();
    const SandboxControl& control() const { return control_; }
    // Runs the timed answers due within the next `seconds` of real time.
    void advance(double seconds) { timers_.advance(seconds); }
    // Whether a full-screen advert, screen or dialog of the services is up.
    bool modalShown() const;
    // Escape on the topmost of them (SandboxScreens::dismissTopmost).
    bool dismissTopmost();

    SandboxAdScreen& screen() { return screen_; }
    SandboxAdMob& adMob() { return adMob_; }
    SandboxOrbisAds& orbisAds() { return orbisAds_; }
    SandboxStartApp& startApp() { return startApp_; }
    SandboxGamesService& gamesService() { return gamesService_; }
    SandboxPackageQuery& packageQuery() { return packageQuery_; }
    SandboxNativeDialog& nativeDialog() { return nativeDialog_; }
    SandboxInAppReview& inAppReview() { return inAppReview_; }
    SandboxAnalytics& analytics() { return analytics_; }

  private:
    void showScreens();

    const GameConfig& config_;
    SandboxControl control_;
    SandboxTimers timers_;
    SandboxGamesRecord record_;
    Engine* engine_ = nullptr;
    Ref<SandboxScreens> screens_;
    // Declared before the services: the services' adverts on screen hold callbacks into them.
    SandboxAdScreen screen_;
    SandboxAdMob adMob_;
    SandboxOrbisAds orbisAds_;
    SandboxStartApp startApp_;
    SandboxGamesService gamesService_;
    SandboxPackageQuery packageQuery_;
    SandboxNativeDialog nativeDialog_;
    SandboxInAppReview inAppReview_;
    SandboxAnalytics analytics_;
};

}  // namespace cs
