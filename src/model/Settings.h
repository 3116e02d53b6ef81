#pragma once

#include <string>

#include "model/SaveRecord.h"

namespace cs {

// How the car is steered: the left and right buttons, the device's tilt or the on-screen wheel.
enum class SteeringMode : int { Buttons = 0, Tilt = 1, Wheel = 3 };

// The player's settings: music and effects volumes, graphics quality, the ghost, steering, and
// whether adverts are shown at all.
class Settings : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    float musicVolume() const;
    void setMusicVolume(float volume);
    bool hasMusicVolume() const;
    // Read as a whole number a volume is 1 when above zero and 0 when off.
    bool musicOn() const;

    // What the window plays at: the stored volume, full before the player has set one.
    float musicLevel() const;
    float soundLevel() const;

    float soundVolume() const;
    void setSoundVolume(float volume);
    bool hasSoundVolume() const;
    bool soundOn() const;
    // The volume read as a whole number: 1 when above zero (up to a full volume), 0 when off.
    int soundRounded() const;

    int quality() const;
    void setQuality(int step);
    bool hasQuality() const;

    // Whether the level's ghost races beside the player: on until switched off.
    bool ghostOn() const;
    void setGhost(bool on);

    // The stored steering mode number (0, 1 or 3).
    int steeringMode() const;
    void setSteeringMode(int mode);
    bool hasSteeringMode() const;

    // The name typed in the test yard's text field.
    void setPlayerName(const std::string& name);

    bool adsEnabled() const;
    bool hasAdsFlag() const;
    void setAdsFlag(int flag);
};

}  // namespace cs
