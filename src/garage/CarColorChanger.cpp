#include "garage/CarColorChanger.h"

#include "engine/Engine.h"
#include "garage/Paint.h"
#include "model/Keys.h"
#include "model/ProgressStore.h"

namespace cs {

void CarColorChanger::MaterialColor_Changer() {
    const int car = ProgressStore(engine()).ReadInt(keys::vehical);
    applyStoredPaint(engine(), paintKey(car), gameObject().GetComponent<MeshRenderer>(), matNumber);
}

}  // namespace cs
