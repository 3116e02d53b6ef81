/*
 * Walks a list of pieces and records a road sample at each step. A Walker holds the frame of the
 * centre line, turned by the change in each piece's yaw and pitch and moved forward step by step.
 * Bank and offsets are applied to the samples and not to the walker until a piece ends, when its
 * final offsets move the walker to where the next piece begins. The cross-section is eased from
 * the previous piece's shape into the current one near the start of each piece. A Sweep is good
 * for one walk, after which take() hands over its samples.
 */
#include "scenes/roads/RoadSweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cs {

namespace {

constexpr float kBlendLength = 24.0f;

Vec3 normalized(Vec3 v) {
    const float length = v.length();
    return length > 1e-9f ? v * (1.0f / length) : v;
}

// The walked centre line's frame, before bank and offsets.
struct Walker {
    Vec3 position;
    Vec3 forward;
    Vec3 up{0, 1, 0};

    // With up along +Y and forward along +Z this gives +X, the side positive turns go to.
    Vec3 right() const { return cross(up, forward); }
    // Heading turned to the right about up, pitch turned nose up about right.
    void turn(float yaw, float pitch) {
        const Vec3 r = right();
        Vec3 f = forward * std::cos(yaw) + r * std::sin(yaw);
        // Both lines use the yawed forward and the old up, so `up` must not be overwritten before
        // `f` is done.
        const Vec3 u = up * std::cos(pitch) - f * std::sin(pitch);
        f = f * std::cos(pitch) + up * std::sin(pitch);
        forward = normalized(f);
        // Removes any part of up lying along forward, so rounding over many steps does not skew
        // the frame.
        up = normalized(u - forward * dot(u, forward));
    }
};

float smoothstep(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

RoadSample sampleOf(const Walker& walker, const PiecePose& shape) {
    RoadSample sample;
    const Vec3 r = walker.right();
    // Offsets follow the walker's unbanked axes. The bank only tilts up towards the right, and
    // right is then rebuilt to stay square to both.
    sample.position = walker.position + r * shape.across + walker.up * shape.up;
    sample.forward = walker.forward;
    sample.up = normalized(walker.up * std::cos(shape.bank) + r * std::sin(shape.bank));
    sample.right = cross(sample.up, sample.forward);
    return sample;
}

class Sweep {
  public:
    explicit Sweep(const RoadStart& start) {
        // Heading 0 faces +Z and 90 degrees faces +X; the walk starts level.
        const float h = start.heading * std::numbers::pi_v<float> / 180.0f;
        walker_ = {start.position, {std::sin(h), 0, std::cos(h)}};
    }

    void walk(const std::vector<RoadPiece>& pieces) {
        if (pieces.empty()) {
            return;
        }
        // Starting from the first piece's own section makes its blend change nothing.
        previous_ = shapeOf(pieces.front().section);
        samples_.push_back(sampleAt(pieces.front(), 0, 0));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            walkPiece(pieces[i], static_cast<int>(i));
            // The blend is finished by halfway along a piece, so the next one can start from this
            // piece's full section.
            previous_ = shapeOf(pieces[i].section);
        }
    }
    std::vector<RoadSample> take() { return std::move(samples_); }

  private:
    void walkPiece(const RoadPiece& piece, int index) {
        const std::vector<float> stops = stretchesOf(piece);
        PiecePose last = shapeAt(piece, 0);
        for (std::size_t k = 1; k < stops.size(); ++k) {
            const float span = stops[k] - stops[k - 1];
            // A gap is crossed in one step: no samples over the void.
            const bool gap = gapAt(piece, (stops[k - 1] + stops[k]) * 0.5f);
            // Rounding up keeps steps no longer than the piece's spacing: 40 m at 1.5 m takes 27
            // steps of about 1.48 m.
            const int steps =
                gap ? 1 : std::max(1, static_cast<int>(std::ceil(span / sampleStep(piece))));
            // Starts at 1 because the sample at the stretch's beginning was already added by the
            // one before it.
            for (int j = 1; j <= steps; ++j) {
                const float s = stops[k - 1] + span * static_cast<float>(j) / steps;
                const float ds = span / static_cast<float>(steps);
                const PiecePose next = shapeAt(piece, s);
                // Half the turn, the step, the other half: the walk follows the bend's chord.
                walker_.turn((next.yaw - last.yaw) * 0.5f, (next.pitch - last.pitch) * 0.5f);
                walker_.position = walker_.position + walker_.forward * ds;
                walker_.turn((next.yaw - last.yaw) * 0.5f, (next.pitch - last.pitch) * 0.5f);
                // Distance follows the walked line, gaps included; sideways and upward offsets add
                // nothing to it.
                walked_ += ds;
                last = next;
                RoadSample sample = sampleAt(piece, index, s);
                // Tested at the step's middle, since both ends of a gap count as road.
                sample.gapBefore = gapAt(piece, s - ds * 0.5f);
                samples_.push_back(sample);
            }
        }
        // Where the piece leaves the road set off is where the next one starts from.
        walker_.position = walker_.position + walker_.right() * last.across + walker_.up * last.up;
    }

    RoadSample sampleAt(const RoadPiece& piece, int index, float s) {
        RoadSample sample = sampleOf(walker_, shapeAt(piece, s));
        sample.distance = walked_;
        // A 70 m piece blends over 24 m, a 20 m one over its first 10 m.
        const float blendLength = std::min(kBlendLength, piece.length * 0.5f);
        sample.shape = blend(previous_, shapeOf(piece.section), smoothstep(s / blendLength));
        sample.hold = piece.hold;
        sample.piece = index;
        return sample;
    }

    Walker walker_;
    float walked_ = 0;
    SectionShape previous_{};
    std::vector<RoadSample> samples_;
};

}  // namespace

std::vector<RoadSample> sweepRoad(const std::vector<RoadPiece>& pieces, const RoadStart& start) {
    Sweep sweep(start);
    sweep.walk(pieces);
    return sweep.take();
}

}  // namespace cs
