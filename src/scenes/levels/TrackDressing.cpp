/*
 * Puts placements and the finish on a road that is already laid. Each placement's distance along
 * the road and shift across it become a RoadPose read from the path, and the TrackKit builders
 * make the object from that pose under the pick-ups or the markers. The road must reach the
 * placement beforehand, and a jump must be in the list before a stunt zone can be tied to its
 * ramp.
 */
#include "scenes/levels/TrackDressing.h"

#include "race/TrackMarkers.h"
#include "scenes/levels/TrackKit.h"

namespace cs {

namespace {

RoadPose roadAt(const Dressing& d, float at, float across) {
    RoadPose pose = d.path.at(at);
    // Only the position shifts; heading, width and surface normal stay those of the centre line.
    if (across != 0) {
        pose.position = pose.offset(0, across, 0);
    }
    return pose;
}

void addCoinLine(const Dressing& d, const Placement& p) {
    for (int i = 0; i < p.count; ++i) {
        // Each coin asks for its own pose, so the row follows bends and hills.
        addCoin(d.pickups, roadAt(d, p.at + p.spacing * static_cast<float>(i), p.across));
    }
}

void addSpeedZone(const Dressing& d, const Placement& p) {
    // The two gates are built alike and differ only in position and name, so the names must stay
    // distinct.
    addSpeedZoneGate(d.markers, roadAt(d, p.at, p.across), "TriggerEnter");
    addSpeedZoneGate(d.markers, roadAt(d, p.at + p.length, p.across), "TriggerExit");
}

// A stunt zone over a jump's ramp belongs to that ramp.
void addStunt(const Dressing& d, const Placement& p) {
    StuntEnabler& zone = addStuntZone(d.markers, roadAt(d, p.at, p.across));
    for (const JumpSpan& jump : d.jumps) {
        // Both ends count, from the ramp's foot to its lip. A zone outside every ramp keeps the
        // `stunt` it was created with.
        if (p.at >= jump.rampStart && p.at <= jump.gapStart) {
            zone.stunt = jump.ramp;
        }
    }
}

void addCrashBox(const Dressing& d, const Placement& p) {
    // One box, turned to the road's heading at its middle, covers the whole stretch. From 100 to
    // 120 with `below` 2 and `height` 4, it is centred at 110, 4 under the surface, and is 20 long
    // with its top 2 down.
    RoadPose middle = d.path.at((p.at + p.to) * 0.5f);
    Vec3 centre = middle.offset(0, p.across, -p.below - p.height * 0.5f);
    addCrashZone(d.markers, "GapCrashZone",
                 {centre, middle.rotation(), {p.width, p.height, p.to - p.at}});
}

}  // namespace

void place(const Dressing& d, const Placement& p) {
    switch (p.kind) {
        case PlacementKind::Checkpoint:
            addCheckpoint(d.markers, roadAt(d, p.at, p.across));
            break;
        case PlacementKind::Nitro:
            addNos(d.pickups, roadAt(d, p.at, p.across));
            break;
        case PlacementKind::Coins:
            addCoinLine(d, p);
            break;
        case PlacementKind::SpeedZone:
            addSpeedZone(d, p);
            break;
        case PlacementKind::Stunt:
            addStunt(d, p);
            break;
        case PlacementKind::Hurdle:
            addHurdle(d.markers, roadAt(d, p.at, p.across));
            break;
        case PlacementKind::Bump:
            addSpeedBump(d.markers, roadAt(d, p.at, p.across));
            break;
        case PlacementKind::CrashZone:
            addCrashBox(d, p);
            break;
    }
}

void placeFinish(const Dressing& d, const FinishPlacement& finish) {
    RoadPose at = d.path.at(finish.at);
    addFinish(d.markers, at);
    addFinishCamera(d.markers, at, finish.camera);
}

}  // namespace cs
