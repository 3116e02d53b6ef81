/*
 * Keeps one set of GL buffers for each live triangle mesh and draws from it. drawMesh() asks
 * uploadOf() for the buffers, which are filled the first time a mesh is seen and found by its
 * address afterwards. Weak pointers tell when a mesh has gone without keeping it alive. Creating,
 * drawing and freeing all need the GL context current, the destructor included.
 */
#include "app/desktop/render/TriangleMeshDraws.h"

#include <algorithm>

#include "engine/Rendering.h"
#include "engine/Transform.h"
#include "engine/TriangleMesh.h"

namespace cs {

namespace {

// Position, normal and colour: ten floats a vertex, in the mesh program's attributes 0, 1, 2.
constexpr GLsizei kFloatsPerVertex = 10;

std::vector<float> interleave(const TriangleMesh& mesh) {
    std::vector<float> out;
    out.reserve(mesh.vertexCount() * kFloatsPerVertex);
    // Normals and colours are read at the same index as positions, so both need an entry for every
    // vertex.
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vec3 p = mesh.positions[i];
        const Vec3 n = mesh.normals[i];
        const Color c = mesh.colours[i];
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    return out;
}

}  // namespace

TriangleMeshDraws::~TriangleMeshDraws() {
    for (Upload& upload : uploads_) {
        release(upload);
    }
}

void TriangleMeshDraws::release(Upload& upload) {
    glDeleteBuffers(1, &upload.vertices);
    glDeleteBuffers(1, &upload.indices);
    glDeleteVertexArrays(1, &upload.array);
}

void TriangleMeshDraws::collect() {
    for (Upload& upload : uploads_) {
        // Upload has no destructor of its own, so the GL names are freed here, before the entries
        // that hold them are erased.
        if (upload.mesh.expired()) {
            release(upload);
        }
    }
    std::erase_if(uploads_, [](const Upload& upload) { return upload.mesh.expired(); });
}

const TriangleMeshDraws::Upload& TriangleMeshDraws::uploadOf(
    const std::shared_ptr<const TriangleMesh>& mesh) {
    for (const Upload& upload : uploads_) {
        // A new mesh can be given a freed one's address, so a matching key counts only while the
        // old mesh is alive. A mesh changed in place after its upload keeps its old buffers.
        if (upload.key == mesh.get() && !upload.mesh.expired()) {
            return upload;
        }
    }
    collect();
    // The reference returned lasts only until uploads_ next grows or is collected.
    Upload& upload = uploads_.emplace_back();
    upload.mesh = mesh;
    upload.key = mesh.get();
    upload.count = static_cast<GLsizei>(mesh->indices.size());
    const std::vector<float> vertices = interleave(*mesh);
    glGenVertexArrays(1, &upload.array);
    glGenBuffers(1, &upload.vertices);
    glGenBuffers(1, &upload.indices);
    glBindVertexArray(upload.array);
    glBindBuffer(GL_ARRAY_BUFFER, upload.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so drawing later needs only the array bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    // The stride is 40 bytes, with position at byte 0, normal at 12 and the four-float colour at
    // 24.
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, attribute == 2 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * attribute * sizeof(float)));
    }
    return upload;
}

void TriangleMeshDraws::draw(const GlProgram& program, const MeshRenderer& renderer) {
    program.set("uVertexColours", 1);
    program.set("uMask", 1.0f);
    drawMesh(program, renderer.triangles, renderer.transform().localToWorld());
    program.set("uVertexColours", 0);
}

void TriangleMeshDraws::drawMesh(const GlProgram& program,
                                 const std::shared_ptr<const TriangleMesh>& mesh,
                                 const Mat4& model) {
    if (!mesh || mesh->indices.empty()) {
        return;
    }
    const Upload& upload = uploadOf(mesh);
    program.set("uModel", model);
    // This only turns the normals toward the eye in the shader; face culling is left to the
    // caller.
    program.set("uTwoSided", mesh->doubleSided ? 1 : 0);
    glBindVertexArray(upload.array);
    glDrawElements(GL_TRIANGLES, upload.count, GL_UNSIGNED_INT, nullptr);
    program.set("uTwoSided", 0);
}

}  // namespace cs
