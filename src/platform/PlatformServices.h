#pragma once

#include "platform/AdMob.h"
#include "platform/Analytics.h"
#include "platform/GamesService.h"
#include "platform/InAppReview.h"
#include "platform/NativeDialog.h"
#include "platform/OrbisAds.h"
#include "platform/PackageQuery.h"
#include "platform/StartApp.h"

namespace cs {

// The outside services the game's components talk to; the platform that hands them out owns
// them and outlives the components.
struct PlatformServices {
    AdMob& adMob;
    OrbisAds& orbisAds;
    StartApp& startApp;
    GamesService& gamesService;
    PackageQuery& packageQuery;
    NativeDialog& nativeDialog;
    InAppReview& inAppReview;
    Analytics& analytics;
};

}  // namespace cs
