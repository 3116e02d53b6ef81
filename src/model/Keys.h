#pragma once

#include <string>
#include <string_view>

// Every key of the progress store, in one place. Indexed keys are a stem followed by a decimal
// index with no leading zeros and no separator; the upgrade step counters repeat the car index.
namespace cs::keys {

// An indexed key: indexed("UnlockVehical", 3) is "UnlockVehical3".
inline std::string indexed(std::string_view stem, int index) {
    std::string key(stem);
    key += std::to_string(index);
    return key;
}
// An upgrade step counter: twiceIndexed("speedCount", 3) is "speedCount33".
inline std::string twiceIndexed(std::string_view stem, int car) {
    std::string key = indexed(stem, car);
    key += std::to_string(car);
    return key;
}

// Wallet and totals.
inline constexpr std::string_view earn = "earn";
inline constexpr std::string_view Score = "Score";
inline constexpr std::string_view TotalStars = "TotalStars";

// Garage.
inline constexpr std::string_view vehical = "vehical";
inline constexpr std::string_view UnlockVehical = "UnlockVehical";  // + car 1 to 10
inline constexpr std::string_view CivicUnlock = "CivicUnlock";
inline constexpr std::string_view CarColor = "CarColor";  // + car 0 to 9

// Upgrade families, + car 0 to 9.
inline constexpr std::string_view speed = "speed";
inline constexpr std::string_view Nitro = "Nitro";
inline constexpr std::string_view accel = "accel";
inline constexpr std::string_view steering = "steering";
inline constexpr std::string_view speedText = "speedText";
inline constexpr std::string_view nitroText = "nitroText";
inline constexpr std::string_view accelText = "accelText";
inline constexpr std::string_view steeringText = "steeringText";
inline constexpr std::string_view speedCoins = "speedCoins";
inline constexpr std::string_view nitroCoins = "nitroCoins";
inline constexpr std::string_view accelCoins = "accelCoins";
inline constexpr std::string_view steeringCoins = "steeringCoins";
// Step counters, + car twice (twiceIndexed).
inline constexpr std::string_view speedCount = "speedCount";
inline constexpr std::string_view nitroCount = "nitroCount";
inline constexpr std::string_view accelCount = "accelCount";
inline constexpr std::string_view steeringCount = "steeringCount";
inline constexpr std::string_view SpeedFillBar = "SpeedFillBar";
inline constexpr std::string_view NitroFillBar = "NitroFillBar";
inline constexpr std::string_view AccelFillBar = "AccelFillBar";
inline constexpr std::string_view StrFillBar = "StrFillBar";
inline constexpr std::string_view SpeedLevel = "SpeedLevel";
inline constexpr std::string_view NitroLevel = "NitroLevel";
inline constexpr std::string_view AccelLevel = "AccelLevel";
inline constexpr std::string_view StrLevel = "StrLevel";

// Level sets: the GT set ("SelectedLevel", "Unlock", "LevelStar" + number, "ContainerPos") and
// the impossible set (the same with "1", and "LevelIMP" + number).
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view SelectedLevel1 = "SelectedLevel1";
inline constexpr std::string_view Unlock = "Unlock";
inline constexpr std::string_view Unlock1 = "Unlock1";
inline constexpr std::string_view LevelStar = "LevelStar";  // + level number 1 to 15
inline constexpr std::string_view LevelIMP = "LevelIMP";    // + level number 1 to 15
inline constexpr std::string_view ContainerPos = "ContainerPos";
inline constexpr std::string_view ContainerPos1 = "ContainerPos1";

// Race options and prompts.
inline constexpr std::string_view CarControl = "CarControl";
inline constexpr std::string_view Next = "Next";
inline constexpr std::string_view LikePanel = "LikePanel";
inline constexpr std::string_view Rateus = "Rateus";

// Tutorial, settings, adverts and services.
inline constexpr std::string_view TutStates = "TutStates";
inline constexpr std::string_view Music = "Music";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Ghost = "Ghost";
inline constexpr std::string_view ADD = "ADD";
inline constexpr std::string_view AdsIncrement2000 = "AdsIncrement2000";
inline constexpr std::string_view AdsIncrement5000 = "AdsIncrement5000";
inline constexpr std::string_view AdsIncrement10000 = "AdsIncrement10000";
inline constexpr std::string_view AdsIncrement20000 = "AdsIncrement20000";
inline constexpr std::string_view Signin = "Signin";
inline constexpr std::string_view GPGLoggedIn = "GPGLoggedIn";

// The desktop's settings: the on-screen driving controls, the window, and the driving keys (each
// the name of a key as the keyboard names it).
inline constexpr std::string_view TouchControls = "TouchControls";
inline constexpr std::string_view FullScreen = "FullScreen";
inline constexpr std::string_view VSync = "VSync";
inline constexpr std::string_view KeySteerLeft = "KeySteerLeft";
inline constexpr std::string_view KeySteerRight = "KeySteerRight";
inline constexpr std::string_view KeyGas = "KeyGas";
inline constexpr std::string_view KeyBrake = "KeyBrake";
inline constexpr std::string_view KeyNitro = "KeyNitro";
inline constexpr std::string_view KeyLookBack = "KeyLookBack";
inline constexpr std::string_view KeyPause = "KeyPause";

// The test yard.
inline constexpr std::string_view PlayerName = "PlayerName";

}  // namespace cs::keys
