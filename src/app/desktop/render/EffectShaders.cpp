/*
 * Holds the GLSL for the effect quads: the vertex stage projects world positions, and the fragment
 * stage turns the place across the quad into a coverage that scales alpha.
 */
#include "app/desktop/render/EffectShaders.h"

namespace cs {

const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aAcross;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vAcross;
out vec4 vColour;
void main() {
    vAcross = aAcross;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The uShape numbers must match EffectQuads::Shape; 2, the card, takes no branch and keeps full
// cover.
const char* const kEffectFragment = R"(#version 330 core
in vec2 vAcross;
in vec4 vColour;
uniform int uShape;
out vec4 fragColor;
void main() {
    float cover = 1.0;
    if (uShape == 0) {
        cover = 1.0 - smoothstep(0.15, 1.0, length(vAcross));
    } else if (uShape == 1) {
        cover = (1.0 - smoothstep(0.3, 1.0, abs(vAcross.y))) *
                (1.0 - smoothstep(0.6, 1.0, abs(vAcross.x)));
    } else if (uShape == 3) {
        cover = 1.0 - smoothstep(0.4, 1.0, abs(vAcross.y));
    }
    fragColor = vec4(vColour.rgb, vColour.a * cover);
}
)";

}  // namespace cs
