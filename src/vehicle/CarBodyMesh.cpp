/*
 * Builds a car's body mesh from a profile of measurements. The profile becomes eight
 * cross-sections from tail to nose, each turned into a ring of eight points, and neighbouring
 * rings are joined by quads to form the hull. Bumpers, lamps, a grille and an optional tail piece
 * are then added as boxes placed from the same sections. Paintable parts carry a marker colour
 * instead of a real one, which paintSlotOf turns back into a slot number.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "vehicle/CarModelMesh.h"
#include "vehicle/FacetedMesh.h"

namespace cs {

namespace {

constexpr Color kGlass{0.10f, 0.14f, 0.20f, 1};
constexpr Color kTrim{0.13f, 0.13f, 0.14f, 1};
constexpr Color kCockpit{0.16f, 0.15f, 0.15f, 1};
constexpr float kEndGap = 0.05f;       // the bumpers stand this far out of the body's ends
constexpr float kLeastHeight = 0.16f;  // of the body's side, from the underside to the belt

// One cross-section of the hull.
struct Station {
    // Heights for the underside, the shoulder line and the top, plus the half width, all at one z.
    // Where there is no cabin, roof equals belt.
    float z, bottom, belt, roof, width;
};

// Round a section from the bottom up the right side, over the top and down the left: the
// underside, the sill, the shoulder (the belt line) and the roof's edge on each side.
constexpr int kRingPoints = 8;
using Ring = std::array<Vec3, kRingPoints>;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

std::vector<Station> stationsOf(const CarModelProfile& p) {
    const float end = p.halfLength - kEndGap;
    const float w = p.halfWidth;
    // The shoulder line along the cabin, sloping from deck to hood: with a deck of 0.9 and a hood
    // of 0.8, halfway between the window feet gives 0.85. The two feet must differ, or this
    // divides by zero.
    const auto belt = [&](float z) {
        return lerp(p.deckHeight, p.hoodHeight,
                    (z - p.rearWindowFoot) / (p.windscreenFoot - p.rearWindowFoot));
    };
    // Ordered by rising z, and the order matters: panelColour picks glass and cockpit by span
    // number, and buildCarBody takes the first, second and last entries by position.
    std::vector<Station> stations{
        {-end, p.bottom + 0.1f, p.tailHeight - 0.08f, p.tailHeight - 0.08f, w * 0.86f},
        {-end + 0.2f, p.bottom, p.tailHeight, p.tailHeight, w},
        {p.rearWindowFoot, p.bottom, p.deckHeight, p.deckHeight, w},
        {p.roofBack, p.bottom, belt(p.roofBack), p.roofHeight, w},
        {p.roofFront, p.bottom, belt(p.roofFront), p.roofHeight, w},
        {p.windscreenFoot, p.bottom, p.hoodHeight, p.hoodHeight, w},
        {end - 0.25f, p.bottom, p.noseHeight, p.noseHeight, w * 0.97f},
        {end, p.bottom + 0.1f, p.noseHeight - 0.1f, p.noseHeight - 0.1f, w * 0.84f},
    };
    // However low the nose, the ends keep some height.
    for (Station& s : stations) {
        // Belt first, then roof, so that the roof follows a raised belt. With a bottom of 0.2 and
        // a nose of 0.4, the front end has both bottom and belt at 0.3, and the belt rises to
        // 0.46.
        s.belt = std::max(s.belt, s.bottom + kLeastHeight);
        s.roof = std::max(s.roof, s.belt);
    }
    return stations;
}

Ring ringOf(const Station& s, float inset) {
    // The sill sits 0.14 above the underside, or at 40% of the side's height when the side is
    // lower than 0.35, so it stays beneath the belt.
    const float sill = s.bottom + std::min(0.14f, 0.4f * (s.belt - s.bottom));
    const std::array<Vec3, 4> right{{{0.88f * s.width, s.bottom, s.z},
                                     {s.width, sill, s.z},
                                     {0.96f * s.width, s.belt, s.z},
                                     {0.96f * s.width - inset, s.roof, s.z}}};
    Ring ring;
    for (int i = 0; i < 4; ++i) {
        const Vec3 r = right[static_cast<std::size_t>(i)];
        ring[static_cast<std::size_t>(i)] = r;
        // Mirrors point i to 7 - i, which keeps the ring in one continuous turn: 3 and 4 are the
        // two roof edges, 7 and 0 the two bottom ones.
        ring[static_cast<std::size_t>(kRingPoints - 1 - i)] = {-r.x, r.y, r.z};
    }
    return ring;
}

Vec3 centreOf(const Ring& ring) {
    Vec3 sum{};
    for (const Vec3& p : ring) {
        sum = sum + p;
    }
    return sum * (1.0f / kRingPoints);
}

// Segments of the ring: 2 and 4 are the shoulders (the side glass along the cabin), 3 the top
// (rear window, roof, windscreen; an open car's cockpit), 7 the underside. Spans run between
// stations 0 (tail) to 6.
Color panelColour(const CarModelProfile& p, int segment, int span) {
    const Color paint = paintSlotColour(CarPaint::Body);
    const bool cabin = span >= 2 && span <= 4;
    if (segment == 7) {
        return kTrim;
    }
    if ((segment == 2 || segment == 4) && cabin) {
        return p.open ? paint : kGlass;
    }
    // Has to come before the glass test, since span 2 matches both: an open car gets cockpit there
    // and keeps glass only in span 4, its windscreen.
    if (segment == 3 && p.open && (span == 2 || span == 3)) {
        return kCockpit;
    }
    if (segment == 3 && (span == 2 || span == 4)) {
        return kGlass;
    }
    return paint;
}

void addHull(TriangleMesh& mesh, const CarModelProfile& p, const std::vector<Station>& stations) {
    std::vector<Ring> rings;
    for (const Station& s : stations) {
        rings.push_back(ringOf(s, p.cabinInset));
    }
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        const Ring& a = rings[k];
        const Ring& b = rings[k + 1];
        // The middle of this span; the vector from it to a quad's own middle points outward and
        // tells addQuad which way the panel faces.
        const Vec3 axis = (centreOf(a) + centreOf(b)) * 0.5f;
        for (std::size_t j = 0; j < kRingPoints; ++j) {
            const std::size_t n = (j + 1) % kRingPoints;
            const Vec3 mid = (a[j] + a[n] + b[j] + b[n]) * 0.25f;
            addQuad(mesh, a[j], a[n], b[n], b[j], mid - axis,
                    panelColour(p, static_cast<int>(j), static_cast<int>(k)));
        }
    }
    const Color paint = paintSlotColour(CarPaint::Body);
    // The joined rings leave a tube open at both ends; each end is closed by a fan of eight
    // triangles round the ring's centre.
    for (const auto& [ring, facing] : {std::pair{rings.front(), -1.0f}, {rings.back(), 1.0f}}) {
        const Vec3 centre = centreOf(ring);
        for (std::size_t j = 0; j < kRingPoints; ++j) {
            addFacet(mesh, centre, ring[j], ring[(j + 1) % kRingPoints], {0, 0, facing}, paint);
        }
    }
}

// Bumpers, grille and lamps on the nose (facing +1) and the tail (-1).
void addEnds(TriangleMesh& mesh, const CarModelProfile& p, const Station& nose,
             const Station& tail) {
    const float outer = p.halfLength - 0.5f * kEndGap;
    for (const auto& [end, facing] : {std::pair{nose, 1.0f}, {tail, -1.0f}}) {
        const float depth = 0.08f;
        // Box sizes are half extents. The bumper's outer face lands exactly on halfLength, while
        // the lamps stop 0.025 short of it, still proud of the body's end.
        addBox(mesh, {0, end.bottom + 0.08f, facing * (outer - depth)},
               {0.9f * p.halfWidth, 0.07f, depth + 0.5f * kEndGap}, kTrim);
        const float lampY = end.belt - 0.07f;
        const Color lamp = paintSlotColour(facing > 0 ? CarPaint::Headlight : CarPaint::TailLight);
        for (const float side : {-1.0f, 1.0f}) {
            addBox(mesh, {side * 0.55f * end.width, lampY, facing * (outer - 0.05f)},
                   {0.15f * end.width, 0.04f, 0.05f}, lamp);
        }
        if (facing > 0) {
            // The grille is centred between the bumper area and the lamps; the minimum of 0.03
            // keeps it visible on a very low nose.
            addBox(mesh, {0, 0.5f * (lampY + end.bottom + 0.1f), outer - 0.05f},
                   {0.3f * end.width, std::max(0.03f, 0.25f * (lampY - end.bottom - 0.1f)), 0.05f},
                   kTrim);
        }
    }
}

void addTailPiece(TriangleMesh& mesh, const CarModelProfile& p, const Station& deck) {
    const float w = p.halfWidth;
    const float z = deck.z + 0.05f;
    switch (p.tail) {
        case TailPiece::None:
            return;
        case TailPiece::Lip:
            // Reaches 0.005 below the deck, so no slit shows under the lip.
            addBox(mesh, {0, deck.belt + 0.03f, z}, {0.8f * w, 0.035f, 0.12f},
                   paintSlotColour(CarPaint::Body));
            return;
        case TailPiece::Wing:
        case TailPiece::BigWing:
            break;
    }
    const bool big = p.tail == TailPiece::BigWing;
    const float rise = big ? 0.38f : 0.24f;
    addBox(mesh, {0, deck.belt + rise, z + 0.05f},
           {(big ? 0.97f : 0.88f) * w, 0.025f, big ? 0.22f : 0.16f},
           big ? kTrim : paintSlotColour(CarPaint::Body));
    for (const float side : {-1.0f, 1.0f}) {
        // Each post runs from 0.01 below the deck to 0.01 above the wing's centre line, so it
        // meets both without a gap.
        addBox(mesh, {side * 0.5f * w, deck.belt + 0.5f * rise, z + 0.05f},
               {0.03f, 0.5f * rise + 0.01f, 0.07f}, kTrim);
    }
}

}  // namespace

// Slot n is stored as a red of -1 - n, a value no real colour has, so painted facets can be told
// from fixed ones in the same mesh.
Color paintSlotColour(CarPaint slot) {
    return {-1.0f - static_cast<float>(slot), 0, 0, 1};
}

int paintSlotOf(Color colour) {
    // Undoes paintSlotColour: slot 2 is stored as -3, and 3 - 0.5 = 2.5 truncates to 2. The half
    // absorbs small rounding errors; a red of 0 or more gives -1, no slot.
    return colour.r < 0.0f ? static_cast<int>(-colour.r - 0.5f) : -1;
}

// Wheels 0 and 1 are on the front axle, 2 and 3 on the rear, with even numbers on the negative x
// side: wheel 3 is at +side, -axle.
Vec3 restWheelCentre(int wheel) {
    const float side = wheel % 2 == 0 ? -kWheelRestSide : kWheelRestSide;
    const float axle = wheel < 2 ? kWheelRestAxle : -kWheelRestAxle;
    return {side, kWheelRestHeight, axle};
}

TriangleMesh buildCarBody(const CarModelProfile& profile) {
    TriangleMesh mesh;
    const std::vector<Station> stations = stationsOf(profile);
    addHull(mesh, profile, stations);
    addEnds(mesh, profile, stations.back(), stations.front());
    // Station 1 is the full-width section just ahead of the tail's end, so the tail piece stands
    // on the deck and not on the narrowed end.
    addTailPiece(mesh, profile, stations[1]);
    return mesh;
}

}  // namespace cs
