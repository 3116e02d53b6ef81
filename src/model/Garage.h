#pragma once

#include <string>

#include "model/SaveRecord.h"

namespace cs {

inline constexpr int kCarCount = 10;  // car index 0 to 9

// The cars the player owns, the one chosen to drive and each car's paint.
class Garage : private SaveRecord {
  public:
    using SaveRecord::SaveRecord;

    // The stored choice as it is, which an old or edited save may hold outside 0 to 9.
    int storedChoice() const;
    // The chosen car, 0 when the stored choice is outside the roster.
    int chosenCar() const;
    bool hasChoice() const;
    void choose(int car);

    // Car 0 is always owned; the others once bought.
    bool owns(int car) const;
    void setOwned(int car);
    // Each ownership flag 1 to `lastCar` that the save lacks starts at "not owned".
    void openOwnershipFlags(int lastCar);

    // The flag of the offer to buy car 6 in the race.
    int civicOffer() const;
    void setCivicOffer(int value);

    std::string paint(int car) const;
    void setPaint(int car, const std::string& colour);
    bool hasPaint(int car) const;
};

}  // namespace cs
