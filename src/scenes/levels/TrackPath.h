#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "scenes/levels/TrackKit.h"
#include "scenes/levels/TrackPieces.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {

// A point of the road's centre line: where one slab meets the next, or a stop on a long slab
// for the driving line.
struct PathNode {
    Vec3 position;       // on the road surface, in level-root coordinates
    float distance = 0;  // along the road from the spawn
    float width = 0;     // of the road leading here
    float speed = 0;     // km/h to hold on the road leading here
    float cap = 0;       // km/h no car should pass here above (0: none)
    bool gap = false;    // no road under the way leading here (a jump's void)
    Vec3 up{0, 1, 0};    // the road surface's normal here (a swept road's loop or wall)
    bool held = false;   // the road holds the car to it on the way leading here
};

// Where a jump's parts lie along the road.
struct JumpSpan {
    GameObject* ramp = nullptr;
    float rampStart = 0;
    float gapStart = 0;
    float gapEnd = 0;
};

// Lays road slabs under `road` as it walks the centre line from the spawn (the root's origin
// at the style's surface height, heading +Z), and keeps the nodes it passed.
class TrackPath {
  public:
    TrackPath(GameObject& road, const TrackStyle& style);
    // Walks the centre line only, laying nothing: to measure a road before it is built.
    explicit TrackPath(const TrackStyle& style);

    // Road behind the spawn, under the car's tail.
    void apron(float length);
    void straight(float length, float width, float speed);
    void curve(float turn, float radius, float width, float speed);
    // Eases up (or down) by `rise` over `length`, level at both ends.
    void hill(float length, float rise, float width, float speed);
    // A ramp, the gap and a landing deck that comes back down to the height before the ramp.
    JumpSpan jump(float gap, float width, float rampSpeed, float landingSpeed);
    // A smooth road swept from the end of the road so far, laid as a triangle mesh.
    void swept(const std::vector<RoadPiece>& pieces, float speed);

    float distance() const { return nodes_.back().distance; }
    float heading() const { return heading_; }
    const std::vector<PathNode>& nodes() const { return nodes_; }
    // The road at `distance` from the spawn (continued straight past either end).
    RoadPose at(float distance) const;

  private:
    void slabTo(GameObject* parent, Vec3 to, float width, float extend, Color color);
    void barriersAlong(const Slab& slab);
    void nodeAt(Vec3 to, float width, float speed);
    void sweptNodes(const std::vector<RoadSample>& samples, const std::vector<RoadPiece>& pieces,
                    float speed);
    float thicknessFor(Vec3 from, Vec3 to) const;
    Vec3 end() const { return nodes_.back().position; }
    Vec3 ahead(float along, float up) const;

    GameObject* road_ = nullptr;
    TrackStyle style_;
    float heading_ = 0;
    float outside_ = 0;  // the side of a tight bend's outside while one is laid: -1 left, 1 right
    std::vector<PathNode> nodes_;
};

}  // namespace cs
