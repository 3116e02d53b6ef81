/*
 * Builds the pieces of a swept road and describes how each bends along its length. The makers fill
 * a RoadPiece, turning friendly arguments such as a radius or a ramp length into the stored
 * length, offset and hold. shapeAt then gives the pose at a distance along the piece, while
 * sampleStep, stretchesOf and gapAt tell a sweep where to take samples and where there is no road.
 * The meaning of `rise`, `bank` and `offset` depends on the kind, so a maker and its case in
 * shapeAt must change together.
 */
#include "scenes/roads/RoadPieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cs {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadians = kPi / 180.0f;
constexpr float kHold = 14.0f;  // more than gravity: the car stays on the road upside down
constexpr float kStraightStep = 1.5f;
constexpr float kCurvedStep = 0.8f;

float smoothstep(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// 0 at both ends, 1 through the middle, easing over the first and last `ease` of the piece.
float window(float u, float ease) {
    // With an ease of 0.3 the value climbs until u = 0.3, stays at 1 up to 0.7 and falls to 0 at
    // the end.
    return smoothstep(u / ease) * smoothstep((1 - u) / ease);
}

RoadPiece piece(PieceKind kind, float length, float width) {
    RoadPiece p;
    p.kind = kind;
    p.length = length;
    p.section.width = width;
    return p;
}

// A jump's pitch: up to `a` on the ramp, falling through the gap to -a, back to level on the
// landing.
float jumpPitch(const RoadPiece& p, float s) {
    // Undoes jumpPiece's sum. For a 20 m ramp, 12 degrees and a 14 m gap the length is 54, so the
    // ramp is (54 - 14) / 2 = 20; pitch is 12 degrees at 20 m, 0 at 27 m, -12 at 34 m and 0 again
    // at 54 m.
    const float ramp = (p.length - p.offset) * 0.5f;
    const float a = p.rise * kRadians;
    if (s < ramp) {
        return a * smoothstep(s / ramp);
    }
    // With a gap of 0 this range is empty, so the division by the gap is not reached.
    if (s < ramp + p.offset) {
        return a - 2 * a * (s - ramp) / p.offset;
    }
    return -a * (1 - smoothstep((s - ramp - p.offset) / ramp));
}

}  // namespace

RoadPiece straightPiece(float length, float width) {
    return piece(PieceKind::Straight, length, width);
}

RoadPiece curvePiece(float turn, float radius, float width) {
    // The length is the arc's: 90 degrees at a 70 m radius is about 110 m. It uses the turn's
    // size, as a left turn is negative and only `turn` keeps the sign.
    RoadPiece p = piece(PieceKind::Curve, std::abs(turn) * kRadians * radius, width);
    p.turn = turn;
    return p;
}

RoadPiece bankPiece(float turn, float radius, float bank, float width) {
    RoadPiece p = curvePiece(turn, radius, width);
    p.kind = PieceKind::Bank;
    p.bank = bank;
    return p;
}

RoadPiece crestPiece(float length, float rise, float width) {
    RoadPiece p = piece(PieceKind::Crest, length, width);
    p.rise = rise;
    return p;
}

RoadPiece loopPiece(float length, float width) {
    RoadPiece p = piece(PieceKind::Loop, length, width);
    // The exit lies a road's width plus 2 m to the side, so a 10 m road leaves 2 m clear between
    // the ways in and out.
    p.offset = width + 2;
    p.hold = kHold;
    return p;
}

RoadPiece wallRidePiece(float length, float roll, float radius, float width) {
    RoadPiece p = piece(PieceKind::WallRide, length, width);
    p.bank = roll;
    p.offset = radius;
    p.hold = kHold;
    return p;
}

RoadPiece halfPipePiece(float length, float width, float radius) {
    RoadPiece p = piece(PieceKind::HalfPipe, length, width);
    p.section = {SectionKind::HalfPipe, width, radius};
    return p;
}

RoadPiece pipePiece(float length, float radius) {
    RoadPiece p = piece(PieceKind::Pipe, length, 2 * radius);
    // The section's width is the diameter, and the profile takes its radius from half that width.
    p.section = {SectionKind::Pipe, 2 * radius, radius};
    p.hold = kHold;
    return p;
}

RoadPiece jumpPiece(float rampLength, float angle, float gap, float width) {
    RoadPiece p = piece(PieceKind::Jump, 2 * rampLength + gap, width);
    p.rise = angle;
    p.offset = gap;
    return p;
}

RoadPiece bridgePiece(float length, float width) {
    return piece(PieceKind::Bridge, length, width);
}

RoadPiece hurdlePiece(float length, float width) {
    return piece(PieceKind::Hurdle, length, width);
}

PiecePose shapeAt(const RoadPiece& p, float s) {
    // Positions outside the piece are clamped to its ends, and a piece with no length counts as
    // finished.
    const float u = p.length > 0 ? std::clamp(s / p.length, 0.0f, 1.0f) : 1.0f;
    PiecePose shape;
    switch (p.kind) {
        case PieceKind::Curve:
            shape.yaw = p.turn * kRadians * u;
            break;
        case PieceKind::Bank:
            shape.yaw = p.turn * kRadians * u;
            shape.bank = p.bank * kRadians * window(u, 0.3f);
            // Leaning about the centre drops the low edge by half the width times the sine of the
            // bank, so the road is raised by as much: 10 m at 25 degrees rises about 2.1 m.
            if (p.keepsLowEdge) {
                shape.up = p.section.width * 0.5f * std::sin(std::abs(shape.bank));
            }
            break;
        // Summing a pitch of A sin(2πu) over the first half climbs about A * length / π, hence the
        // amplitude. A 4 m rise over 50 m needs about 0.25 rad, and the second half brings the
        // road back down.
        case PieceKind::Crest: {
            // The pitch of a sine hump whose height is `rise`.
            const float amplitude = kPi * p.rise / p.length;
            shape.pitch = amplitude * std::sin(2 * kPi * u);
            break;
        }
        // Pitch runs from 0 to a full turn, so the road leaves the loop facing as it came in.
        // Curvature peaks at 4π / length: a 100 m loop has a radius of about 8 m at the top.
        case PieceKind::Loop:
            // The curvature rises from 0 at the ends to its most at the top (a teardrop).
            shape.pitch = 2 * kPi * u - std::sin(2 * kPi * u);
            shape.across = p.offset * smoothstep(u);
            break;
        case PieceKind::WallRide: {
            // The squared sine starts and ends with no roll and no rate of roll. The centre line
            // follows a circle of the wall's radius: at 80 degrees and 10 m it is about 9.8 m
            // across and 8.3 m up. The bank is negative so that the surface faces away from the
            // wall on the right.
            const float roll = p.bank * kRadians * std::pow(std::sin(kPi * u), 2.0f);
            shape.bank = -roll;
            shape.across = p.offset * std::sin(roll);
            shape.up = p.offset * (1 - std::cos(roll));
            break;
        }
        case PieceKind::Jump:
            shape.pitch = jumpPitch(p, s);
            break;
        case PieceKind::Straight:
        case PieceKind::HalfPipe:
        case PieceKind::Pipe:
        case PieceKind::Bridge:
        case PieceKind::Hurdle:
            break;
    }
    return shape;
}

// Bending kinds get closer samples so their chords stay near the curve; the kinds listed here do
// not bend the centre line.
float sampleStep(const RoadPiece& p) {
    switch (p.kind) {
        case PieceKind::Straight:
        case PieceKind::Bridge:
        case PieceKind::Hurdle:
        case PieceKind::Pipe:
        case PieceKind::HalfPipe:
            return kStraightStep;
        default:
            return kCurvedStep;
    }
}

std::vector<float> stretchesOf(const RoadPiece& p) {
    if (p.kind != PieceKind::Jump) {
        return {0, p.length};
    }
    const float ramp = (p.length - p.offset) * 0.5f;
    return {0, ramp, ramp + p.offset, p.length};
}

bool gapAt(const RoadPiece& p, float s) {
    if (p.kind != PieceKind::Jump) {
        return false;
    }
    const float ramp = (p.length - p.offset) * 0.5f;
    // The margins of a millimetre make both lips of the gap count as road, despite rounding in the
    // sums.
    return s > ramp + 1e-3f && s < ramp + p.offset - 1e-3f;
}

}  // namespace cs
