/*
 * Sweeps road pieces into samples, builds the surface and shell meshes from them and hangs each on
 * a child of the parent. The same samples then place the hurdles and are handed back in the
 * LaidRoad.
 */
#include "scenes/levels/RoadLaying.h"

#include <utility>

#include "engine/MeshCollider.h"
#include "engine/Rendering.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/roads/RoadMesh.h"

namespace cs {

namespace {

GameObject& addMeshObject(GameObject& parent, std::string name, TriangleMesh mesh, bool solid) {
    // One constant mesh serves both renderer and collider, so what is driven on is what is drawn.
    auto shared = std::make_shared<const TriangleMesh>(std::move(mesh));
    GameObject& object = parent.createChild(std::move(name));
    object.AddComponent<MeshRenderer>().triangles = shared;
    if (solid) {
        object.AddComponent<MeshCollider>().mesh = shared;
    }
    return object;
}

void addHurdles(GameObject& parent, const std::vector<RoadPiece>& pieces,
                const std::vector<RoadSample>& samples) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != PieceKind::Hurdle) {
            continue;
        }
        std::vector<const RoadSample*> on;
        for (const RoadSample& sample : samples) {
            // A sample carries the index of its piece, so hurdles must be given the same list that
            // was swept.
            if (sample.piece == static_cast<int>(i)) {
                on.push_back(&sample);
            }
        }
        // Without samples there is no middle to take.
        if (on.empty()) {
            continue;
        }
        // Five samples give index 2, and four give 2 as well, just past the middle.
        const RoadSample& middle = *on[on.size() / 2];
        addHurdle(parent, {middle.position, headingOf(middle.forward), pieces[i].section.width});
    }
}

}  // namespace

LaidRoad layRoad(GameObject& parent, const std::vector<RoadPiece>& pieces, const RoadStart& start) {
    auto samples = std::make_shared<const std::vector<RoadSample>>(sweepRoad(pieces, start));
    RoadMeshes meshes = buildRoadMeshes(*samples);
    LaidRoad road;
    road.samples = samples;
    road.surface = &addMeshObject(parent, "RoadSurface", std::move(meshes.surface), true);
    road.shell = &addMeshObject(parent, "RoadShell", std::move(meshes.shell), false);
    addHurdles(parent, pieces, *samples);
    return road;
}

}  // namespace cs
