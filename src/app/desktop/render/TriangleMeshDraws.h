#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "app/desktop/render/GlProgram.h"
#include "engine/Math.h"

namespace cs {

class MeshRenderer;
struct TriangleMesh;

// Draws the renderers that carry a triangle mesh (a swept road) with the world's mesh program:
// each mesh is uploaded once, into buffers kept for as long as anything holds the mesh, and
// drawn in its vertices' colours, from both sides when the mesh says so.
class TriangleMeshDraws {
  public:
    TriangleMeshDraws() = default;
    ~TriangleMeshDraws();
    TriangleMeshDraws(const TriangleMeshDraws&) = delete;
    TriangleMeshDraws& operator=(const TriangleMeshDraws&) = delete;

    // Leaves another vertex array bound.
    void draw(const GlProgram& program, const MeshRenderer& renderer);
    // A mesh of the renderer's own (a car's), placed by `model`; leaves another vertex array
    // bound.
    void drawMesh(const GlProgram& program, const std::shared_ptr<const TriangleMesh>& mesh,
                  const Mat4& model);
    // Frees the buffers of meshes no one holds any longer.
    void collect();

  private:
    struct Upload {
        std::weak_ptr<const TriangleMesh> mesh;
        const TriangleMesh* key = nullptr;
        GLuint array = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei count = 0;
    };
    const Upload& uploadOf(const std::shared_ptr<const TriangleMesh>& mesh);
    static void release(Upload& upload);

    std::vector<Upload> uploads_;
};

}  // namespace cs
