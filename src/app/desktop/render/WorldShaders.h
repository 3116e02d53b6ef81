#pragma once

#include <string>

namespace cs {

// The world's shaders. Cubes: one instance a cube, lit in the vertex shader (a face is flat, so
// its light is the same at its every corner), the fragment shader only adding the haze and,
// for cubes a lamp reaches, the lamps. Sky: a gradient along each pixel's view ray, drawn at
// the far plane. Blobs: a soft dark ellipse on the ground under each car. Triangles: a triangle
// mesh's, lit at its vertices. Shadow: the depth of the solid cubes and triangle meshes as the
// sun sees them.
extern const char* const kCubeVertex;
extern const char* const kCubeFragment;
extern const char* const kTriangleVertex;
extern const char* const kTriangleFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowTriangleVertex;
extern const char* const kShadowFragment;
// The cube and triangle vertex shaders with the lighting they share, which they are written
// against; then, for either, the shader that also reads the sun's shadow map.
extern const char* const kVertexLighting;
std::string withLighting(const char* source);
std::string withShadows(const char* source);
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBlobVertex;
extern const char* const kBlobFragment;

}  // namespace cs
