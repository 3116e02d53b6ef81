/*
 * Asks the current OpenGL context for its renderer string, with fixed text standing in when
 * glGetString returns null.
 */
#include "app/desktop/render/GlRendererName.h"

#include <epoxy/gl.h>

namespace cs {

std::string glRendererName() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr ? name : "an unnamed renderer";
}

}  // namespace cs
