#pragma once

#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "engine/Transcript.h"
#include "platform/GameConfig.h"
#include "platform/PlatformServices.h"
#include "platform/sandbox/SandboxAdMob.h"
#include "platform/sandbox/SandboxAdScreen.h"
#include "platform/sandbox/SandboxAnalytics.h"
#include "platform/sandbox/SandboxGamesService.h"
#include "platform/sandbox/SandboxInAppReview.h"
#include "platform/sandbox/SandboxNativeDialog.h"
#include "platform/sandbox/SandboxOrbisAds.h"
#include "platform/sandbox/SandboxPackageQuery.h"
#include "platform/sandbox/SandboxStartApp.h"

namespace cs {

// Every outside service, played by the headless run itself: each call is recorded in the
// transcript, outcomes come from the scenario script (see command), and every notification
// is posted to the game thread's queue.
class SandboxPlatform {
  public:
    SandboxPlatform(Transcript& transcript, MainThreadQueue& queue, const GameConfig& config);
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
    // False, with a one-line `error`, for anything else.
    bool command(const std::vector<std::string>& words, std::string& error);
    // Whether `words` are such a command, without acting on them.
    static bool isCommand(const std::vector<std::string>& words, std::string& error);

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
    // Declared first: the services' adverts on screen hold callbacks into the services.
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
