#include "scenes/levels/TrackDressing.h"

#include <algorithm>

#include "race/TrackMarkers.h"
#include "scenes/levels/TrackKit.h"

namespace cs {

namespace {
constexpr float kCoinSpacing = 6.0f;
constexpr int kMostCoins = 10;
constexpr float kCheckpointIn = 3.0f;
constexpr float kSpeedZoneIn = 10.0f;
constexpr float kSpeedZoneLength = 60.0f;

// A point of the piece's dressed stretch, as a fraction of it.
RoadPose along(const Dressing& d, const PieceSpan& span, float fraction) {
    return d.path.at(span.dressFrom + (span.end - span.dressFrom) * fraction);
}

void addCoinLine(const Dressing& d, const PieceSpan& span) {
    float from = span.dressFrom + (span.end - span.dressFrom) * 0.1f;
    float to = span.dressFrom + (span.end - span.dressFrom) * 0.8f;
    int count = std::min(kMostCoins, static_cast<int>((to - from) / kCoinSpacing) + 1);
    for (int i = 0; i < count; ++i) {
        addCoin(d.pickups, d.path.at(from + kCoinSpacing * i));
    }
}

void addSpeedZone(const Dressing& d, const PieceSpan& span) {
    addSpeedZoneGate(d.markers, d.path.at(span.dressFrom + kSpeedZoneIn), "TriggerEnter");
    addSpeedZoneGate(d.markers, d.path.at(span.dressFrom + kSpeedZoneIn + kSpeedZoneLength),
                     "TriggerExit");
}

void addStunt(const Dressing& d, const PieceSpan& span) {
    StuntEnabler& zone = addStuntZone(d.markers, d.path.at(span.stuntAt));
    zone.stunt = span.stunt;
}
}  // namespace

void dressPiece(const Dressing& d, const PieceSpan& span, unsigned extras) {
    if ((extras & kCheckpoint) != 0) {
        addCheckpoint(d.markers, d.path.at(span.start + kCheckpointIn));
    }
    if ((extras & kCoins) != 0) {
        addCoinLine(d, span);
    }
    if ((extras & kNos) != 0) {
        addNos(d.pickups, along(d, span, 0.9f));
    }
    if ((extras & kSpeedZone) != 0) {
        addSpeedZone(d, span);
    }
    if ((extras & kStunt) != 0) {
        addStunt(d, span);
    }
    if ((extras & kHurdle) != 0) {
        addHurdle(d.markers, along(d, span, 0.5f));
    }
    if ((extras & kBump) != 0) {
        addSpeedBump(d.markers, along(d, span, 0.3f));
    }
}

}  // namespace cs
