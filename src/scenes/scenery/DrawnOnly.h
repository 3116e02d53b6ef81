#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace cs {

// Whether a window draws the world `object` is in: what is only there to be seen is built then.
inline bool worldIsDrawn(const GameObject& object) {
    const Scene* scene = object.scene();
    return scene != nullptr && scene->engine().rendering().drawsWorld;
}

}  // namespace cs
