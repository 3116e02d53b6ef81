/*
 * Keeps tutorial progress as one number under one key; enter overwrites it without checking the
 * order of steps.
 */
#include "model/Tutorial.h"

#include "model/Keys.h"

namespace cs {

bool Tutorial::started() const {
    return store_.Contains(keys::TutStates);
}

int Tutorial::stepNumber() const {
    return store_.ReadInt(keys::TutStates);
}

void Tutorial::enter(TutorialStep step) {
    store_.WriteInt(keys::TutStates, static_cast<int>(step));
}

}  // namespace cs
