/*
 * Looks up the stored choice of car and tints one slot of this object's renderer with its paint.
 */
#include "garage/CarColorChanger.h"

#include "engine/Engine.h"
#include "garage/Paint.h"
#include "model/Garage.h"
#include "model/ProgressStore.h"

namespace cs {

void CarColorChanger::MaterialColor_Changer() {
    const int car = Garage(engine()).storedChoice();
    applyStoredPaint(engine(), car, gameObject().GetComponent<MeshRenderer>(), matNumber);
}

}  // namespace cs
