/*
 * Maps each preference to a key of the save, so the object holds no state besides its store.
 * Setters write straight through, without range checks. The has-methods tell a stored value from a
 * missing one, and the level methods build on them to choose a default. Each volume shares one key
 * between a float reading for loudness and an int reading for the on/off test.
 */
#include "model/Settings.h"

#include "model/Keys.h"

namespace cs {

float Settings::musicVolume() const {
    return store_.ReadFloat(keys::Music);
}
void Settings::setMusicVolume(float volume) {
    store_.WriteFloat(keys::Music, volume);
}
bool Settings::hasMusicVolume() const {
    return store_.Contains(keys::Music);
}
bool Settings::musicOn() const {
    return store_.ReadInt(keys::Music) == 1;
}

// The default of 1.0 applies only while the key is missing. A stored 0 is kept, so a player who
// muted the music stays muted.
float Settings::musicLevel() const {
    return hasMusicVolume() ? musicVolume() : 1.0f;
}
float Settings::soundLevel() const {
    return hasSoundVolume() ? soundVolume() : 1.0f;
}

float Settings::soundVolume() const {
    return store_.ReadFloat(keys::Sound);
}
void Settings::setSoundVolume(float volume) {
    store_.WriteFloat(keys::Sound, volume);
}
bool Settings::hasSoundVolume() const {
    return store_.Contains(keys::Sound);
}
bool Settings::soundOn() const {
    return soundRounded() == 1;
}
int Settings::soundRounded() const {
    return store_.ReadInt(keys::Sound);
}

int Settings::quality() const {
    return store_.ReadInt(keys::Quality);
}
void Settings::setQuality(int step) {
    store_.WriteInt(keys::Quality, step);
}
bool Settings::hasQuality() const {
    return store_.Contains(keys::Quality);
}

// The presence test comes first, so a save without the key counts as on. Once setGhost(false) has
// stored 0, the second test decides.
bool Settings::ghostOn() const {
    return !store_.Contains(keys::Ghost) || store_.ReadInt(keys::Ghost) == 1;
}
void Settings::setGhost(bool on) {
    store_.WriteInt(keys::Ghost, on ? 1 : 0);
}

// A raw number, not a SteeringMode: the enumerators skip 2, so don't count through the modes.
int Settings::steeringMode() const {
    return store_.ReadInt(keys::CarControl);
}
void Settings::setSteeringMode(int mode) {
    store_.WriteInt(keys::CarControl, mode);
}
bool Settings::hasSteeringMode() const {
    return store_.Contains(keys::CarControl);
}

void Settings::setPlayerName(const std::string& name) {
    store_.WriteString(keys::PlayerName, name);
}

// Only 1 counts as enabled; any other number read here means off.
bool Settings::adsEnabled() const {
    return store_.ReadInt(keys::ADD) == 1;
}
bool Settings::hasAdsFlag() const {
    return store_.Contains(keys::ADD);
}
void Settings::setAdsFlag(int flag) {
    store_.WriteInt(keys::ADD, flag);
}

}  // namespace cs
