#pragma once

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// Scene references may be left empty by a scene that does without the object; these skip them.
inline void setActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

inline void setText(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

}  // namespace cs
