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
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vec3 p = mesh.positions[i];
        const Vec3 n = mesh.normals[i];
        const Color c = mesh.colours[i];
        out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    return out;
}

void boundSphere(const TriangleMesh& mesh, Vec3& centre, float& radius) {
    Vec3 low = mesh.positions.front(), high = low;
    for (const Vec3 p : mesh.positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    centre = (low + high) * 0.5f;
    radius = (high - low).length() * 0.5f;
}

Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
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
        if (upload.mesh.expired()) {
            release(upload);
        }
    }
    std::erase_if(uploads_, [](const Upload& upload) { return upload.mesh.expired(); });
}

const TriangleMeshDraws::Upload& TriangleMeshDraws::uploadOf(
    const std::shared_ptr<const TriangleMesh>& mesh) {
    for (const Upload& upload : uploads_) {
        if (upload.key == mesh.get() && !upload.mesh.expired()) {
            return upload;
        }
    }
    collect();
    Upload& upload = uploads_.emplace_back();
    upload.mesh = mesh;
    upload.key = mesh.get();
    upload.count = static_cast<GLsizei>(mesh->indices.size());
    if (!mesh->positions.empty()) {
        boundSphere(*mesh, upload.centre, upload.radius);
    }
    const std::vector<float> vertices = interleave(*mesh);
    glGenVertexArrays(1, &upload.array);
    glGenBuffers(1, &upload.vertices);
    glGenBuffers(1, &upload.indices);
    glBindVertexArray(upload.array);
    glBindBuffer(GL_ARRAY_BUFFER, upload.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, upload.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(std::uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, attribute == 2 ? 4 : 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * attribute * sizeof(float)));
    }
    return upload;
}

// The sphere against each clip plane, taken from the matrix's rows (w ± x, w ± y, w ± z).
bool TriangleMeshDraws::outOfView(const MeshRenderer& renderer, const Mat4& viewProjection) {
    const std::shared_ptr<const TriangleMesh>& mesh = renderer.triangles;
    if (!mesh || mesh->indices.empty()) {
        return true;
    }
    const Upload& upload = uploadOf(mesh);
    const Mat4 model = renderer.transform().localToWorld();
    const Vec3 centre = column(model, 3) + column(model, 0) * upload.centre.x +
                        column(model, 1) * upload.centre.y + column(model, 2) * upload.centre.z;
    const float scale =
        std::max({column(model, 0).length(), column(model, 1).length(), column(model, 2).length()});
    const float radius = upload.radius * scale;
    for (int row = 0; row < 3; ++row) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vec3 n{viewProjection.at(3, 0) + sign * viewProjection.at(row, 0),
                         viewProjection.at(3, 1) + sign * viewProjection.at(row, 1),
                         viewProjection.at(3, 2) + sign * viewProjection.at(row, 2)};
            const float d = viewProjection.at(3, 3) + sign * viewProjection.at(row, 3);
            if (dot(n, centre) + d < -radius * n.length()) {
                return true;
            }
        }
    }
    return false;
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
    program.set("uTwoSided", mesh->doubleSided ? 1 : 0);
    glBindVertexArray(upload.array);
    glDrawElements(GL_TRIANGLES, upload.count, GL_UNSIGNED_INT, nullptr);
    program.set("uTwoSided", 0);
}

}  // namespace cs
