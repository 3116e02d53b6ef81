#pragma once

#include <string>

namespace cs {

// GL_RENDERER of the current context, as the driver names itself.
std::string glRendererName();

}  // namespace cs
