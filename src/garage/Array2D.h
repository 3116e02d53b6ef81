#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Rendering.h"

namespace cs {

// One paintable section of a car (its body, its rims): renderers, and for each, at the same
// index, the material slot the section tints.
struct Array2D {
    std::vector<Ref<MeshRenderer>> pickerRenderer;
    std::vector<int> _materialNumbers;
};

}  // namespace cs
