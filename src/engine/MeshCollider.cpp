#include "engine/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include "engine/BulletBridge.h"

namespace cs {

namespace {

// Bullet calls one contact-added callback for the whole process, a global of its own, for the
// objects flagged CF_CUSTOM_MATERIAL_CALLBACK. It is set here to this stateless function,
// always the same one, so every engine in the process sees the same behaviour.
bool adjustInternalEdges(btManifoldPoint& point, const btCollisionObjectWrapper* first, int part0,
                         int index0, const btCollisionObjectWrapper* second, int part1,
                         int index1) {
    if (first->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(point, first, second, part0, index0);
    } else {
        btAdjustInternalEdgeContacts(point, second, first, part1, index1);
    }
    return true;
}

void installEdgeCallback() {
    gContactAddedCallback = adjustInternalEdges;
}

}  // namespace

// The mesh's triangles as Bullet reads them (in place: three floats a position, three ints a
// triangle), their tree and their edge information, made once.
struct MeshShapeData {
    std::shared_ptr<const TriangleMesh> source;
    btTriangleIndexVertexArray array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap edges;

    explicit MeshShapeData(std::shared_ptr<const TriangleMesh> mesh) : source(std::move(mesh)) {
        static_assert(sizeof(Vec3) == 3 * sizeof(btScalar) && sizeof(std::uint32_t) == sizeof(int));
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(source->triangleCount());
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(source->indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(source->positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(source->positions.data());
        part.m_vertexStride = sizeof(Vec3);
        array.addIndexedMesh(part, PHY_INTEGER);
        shape = std::make_unique<btBvhTriangleMeshShape>(&array, true);
        btGenerateInternalEdgeInfo(shape.get(), &edges);
    }
};

namespace {

// A scaled view of the shared shape, keeping it alive while Bullet uses it.
class SharedMeshShape final : public btScaledBvhTriangleMeshShape {
  public:
    SharedMeshShape(std::shared_ptr<const MeshShapeData> data, Vec3 scale)
        : btScaledBvhTriangleMeshShape(data->shape.get(), toBullet(scale)),
          data_(std::move(data)) {}

  private:
    std::shared_ptr<const MeshShapeData> data_;
};

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(Vec3 scale) const {
    if (!mesh || mesh->triangleCount() == 0) {
        return std::make_unique<btEmptyShape>();
    }
    if (!shape_ || shape_->source != mesh) {
        installEdgeCallback();
        shape_ = std::make_shared<const MeshShapeData>(mesh);
    }
    return std::make_unique<SharedMeshShape>(shape_, scale);
}

int MeshCollider::collisionFlags() const {
    return btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
}

float MeshCollider::surfaceHold(int triangle) const {
    return mesh ? mesh->holdAt(triangle) : 0.0f;
}

}  // namespace cs
