/*
 * Keeps the chosen car, ownership flags and paint in the save, with the car index appended to the
 * key stem for what is kept per car. The choice is stored unchecked and brought into range when
 * read through chosenCar.
 */
#include "model/Garage.h"

#include "model/Keys.h"

namespace cs {

int Garage::storedChoice() const {
    return store_.ReadInt(keys::vehical);
}

int Garage::chosenCar() const {
    const int car = storedChoice();
    // A stored 12 or -1 gives car 0, which owns() always grants, so the result is a valid index.
    return car >= 0 && car < kCarCount ? car : 0;
}

bool Garage::hasChoice() const {
    return store_.Contains(keys::vehical);
}

void Garage::choose(int car) {
    store_.WriteInt(keys::vehical, car);
}

bool Garage::owns(int car) const {
    return car == 0 || store_.ReadInt(keys::indexed(keys::UnlockVehical, car)) == 1;
}

void Garage::setOwned(int car) {
    store_.WriteInt(keys::indexed(keys::UnlockVehical, car), 1);
}

void Garage::openOwnershipFlags(int lastCar) {
    // The batch lives to the end of the function, so the new flags are saved together. Flags
    // already present keep their value, which makes a repeated call harmless to bought cars.
    const ProgressStore::Batch firstRun(store_);
    for (int car = 1; car <= lastCar; ++car) {
        const std::string key = keys::indexed(keys::UnlockVehical, car);
        if (!store_.Contains(key)) {
            store_.WriteInt(key, 0);
        }
    }
}

int Garage::civicOffer() const {
    return store_.ReadInt(keys::CivicUnlock);
}

void Garage::setCivicOffer(int value) {
    store_.WriteInt(keys::CivicUnlock, value);
}

std::string Garage::paint(int car) const {
    return store_.ReadString(keys::indexed(keys::CarColor, car));
}

void Garage::setPaint(int car, const std::string& colour) {
    store_.WriteString(keys::indexed(keys::CarColor, car), colour);
}

bool Garage::hasPaint(int car) const {
    return store_.Contains(keys::indexed(keys::CarColor, car));
}

}  // namespace cs
