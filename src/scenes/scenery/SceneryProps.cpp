/*
 * Assembles trees, rocks, trackside structures and floating islands from the boxes, prisms and
 * rocks of a LowPolyMesh. Each function appends to the caller's mesh and keeps nothing between
 * calls; the natural props also advance the caller's random generator, so their shapes depend on
 * the order of calls. The built props place their parts through along(), which turns forward and
 * right offsets into world offsets with the same sense of heading as the boxes.
 */
#include "scenes/scenery/SceneryProps.h"

#include <cmath>

#include "scenes/scenery/SceneryPalette.h"

namespace cs {

namespace {

constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Heading 0 has forward on +z and right on +x; heading 90 has forward on +x and right on -z.
Vec3 along(float heading, float forward, float right) {
    const float h = heading * kDegreesToRadians;
    return Vec3{std::sin(h), 0, std::cos(h)} * forward + Vec3{std::cos(h), 0, -std::sin(h)} * right;
}

// The inverse of along() for a forward vector: {1, 0, 0} gives 90. The height of `v` plays no
// part.
float headingOf(Vec3 v) {
    return std::atan2(v.x, v.z) / kDegreesToRadians;
}

Color pick(SceneryRandom& random, Color a, Color b, Color c) {
    const float r = random.next();
    return r < 0.34f ? a : (r < 0.67f ? b : c);
}

}  // namespace

// A round canopy in three faceted bands: flaring out, closing in, then a low cap.
void addBroadleafTree(LowPolyMesh& out, Vec3 base, SceneryRandom& random) {
    const float height = random.range(2.6f, 4.2f);
    const float turn = random.range(0, 72);
    // The trunk runs 0.5 past the crown's base, so its top is hidden in the lowest band, which is
    // at least 1.2 high.
    out.prism(base, 0.35f, 0.22f, height + 0.5f, 5, turn, palette::kTrunk);
    const float r = random.range(2.0f, 3.2f);
    const Color leaf = pick(random, palette::kLeaf, palette::kLeafLight, palette::kLeafDark);
    const Vec3 crown = base + Vec3{0, height, 0};
    // The bands share their radii and `turn` where they meet, so no gap shows. With r = 2 they
    // cover 0 to 1.2, 1.2 to 2.8 and 2.8 to 3.4 above the crown's base; the first one is closed
    // because it can be seen from the ground.
    out.prism(crown, 0.55f * r, r, 0.6f * r, 7, turn, leaf, true);
    out.prism(crown + Vec3{0, 0.6f * r, 0}, r, 0.55f * r, 0.8f * r, 7, turn, leaf);
    out.prism(crown + Vec3{0, 1.4f * r, 0}, 0.55f * r, 0.0f, 0.3f * r, 7, turn, leaf);
}

void addPineTree(LowPolyMesh& out, Vec3 base, SceneryRandom& random) {
    const float scale = random.range(0.8f, 1.4f);
    const float turn = random.range(0, 60);
    out.prism(base, 0.3f * scale, 0.2f * scale, 1.6f * scale, 5, turn, palette::kTrunk);
    const Color leaf = random.next() < 0.5f ? palette::kLeafDark : palette::kLeaf;
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        // Each cone starts below the tip of the one under it. At scale 1 they run from 1.3 to 4.3,
        // 3.0 to 5.6 and 4.7 to 6.9, and the 1.6 trunk ends inside the lowest.
        out.prism(base + Vec3{0, (1.3f + 1.7f * t) * scale, 0}, (2.4f - 0.6f * t) * scale, 0.0f,
                  (3.0f - 0.4f * t) * scale, 6, turn + 20 * t, leaf, true);
    }
}

void addBoulder(LowPolyMesh& out, Vec3 base, SceneryRandom& random) {
    // These are reaches from the centre, before jitter: 2.6 can become 3.38 to one side.
    const Vec3 size{random.range(1.0f, 2.6f), random.range(0.8f, 1.8f), random.range(1.0f, 2.4f)};
    const float jitter[6] = {random.range(-1, 1), random.range(-1, 1), random.range(-1, 1),
                             random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)};
    out.rock(base + Vec3{0, size.y * 0.45f, 0}, size, jitter,
             random.next() < 0.5f ? palette::kRock : palette::kRockDark);
}

void addBush(LowPolyMesh& out, Vec3 base, SceneryRandom& random) {
    const float size = random.range(0.7f, 1.3f);
    const float jitter[6] = {random.range(-1, 1), random.range(-1, 1), random.range(-1, 1),
                             random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)};
    out.rock(base + Vec3{0, size * 0.5f, 0}, {size * 1.3f, size, size * 1.2f}, jitter,
             palette::kLeafLight);
}

void addBillboard(LowPolyMesh& out, Vec3 base, float heading, Color face) {
    for (const float side : {-2.6f, 2.6f}) {
        out.box(base + along(heading, -0.2f, side), {0.3f, 4.0f, 0.3f}, heading, palette::kSteel,
                palette::kSteel);
    }
    out.box(base + Vec3{0, 3.0f, 0}, {7.0f, 3.2f, 0.3f}, heading, palette::kWhite, palette::kWhite);
    // Each layer stands proud of the last so that no two fronts share a plane: the board ends 0.15
    // forward, the face at 0.2 and the white strip at 0.29.
    out.box(base + Vec3{0, 3.25f, 0} + along(heading, 0.1f, 0), {6.4f, 2.7f, 0.2f}, heading, face,
            face);
    out.box(base + Vec3{0, 4.05f, 0} + along(heading, 0.25f, -0.8f), {3.6f, 0.6f, 0.08f}, heading,
            palette::kWhite, palette::kWhite);
}

void addFenceRun(LowPolyMesh& out, Vec3 from, Vec3 to) {
    const Vec3 run = to - from;
    const float length = run.length();
    if (length < 0.5f) {
        return;
    }
    const float heading = headingOf(run);
    const Vec3 middle = (from + to) * 0.5f;
    for (const float height : {0.45f, 0.95f}) {
        out.box(middle + Vec3{0, height, 0}, {0.1f, 0.16f, length}, heading, palette::kWood,
                palette::kWood);
    }
    // One post at `from` only, so runs joined end to end don't double their posts; the far end of
    // the last run gets none.
    out.box(from, {0.22f, 1.25f, 0.22f}, heading, palette::kTrunk, palette::kTrunk);
}

void addGrandstand(LowPolyMesh& out, Vec3 base, float heading, float length) {
    constexpr int kTiers = 5;
    for (int tier = 0; tier < kTiers; ++tier) {
        const float t = static_cast<float>(tier);
        const Vec3 at = base + along(heading, -1.2f * t, 0);
        // Every tier stands on the ground and is taller than the one before, 0.8 up to 3.6, so the
        // steps show no gap beneath them.
        out.box(at, {length, 0.8f + 0.7f * t, 1.2f}, heading, palette::kConcrete,
                palette::kConcreteDark);
        const Color seats = tier % 2 == 0 ? palette::kRed : palette::kBlue;
        out.box(at + Vec3{0, 0.8f + 0.7f * t, 0} + along(heading, -0.2f, 0),
                {length - 0.6f, 0.35f, 0.5f}, heading, seats, seats);
    }
    // The rear posts stand at -6.0, which is 0.6 behind the last tier's back edge at -5.4.
    const float back = -1.2f * static_cast<float>(kTiers);
    for (const float side : {-0.5f, 0.5f}) {
        for (const float depth : {0.6f, back}) {
            out.box(base + along(heading, depth, side * (length - 0.4f)), {0.3f, 6.2f, 0.3f},
                    heading, palette::kSteel, palette::kSteel);
        }
    }
    // The roof rests on the 6.2 posts and is centred between the front and rear ones, at -2.7. Its
    // depth of 8.2 reaches from 1.4 to -6.8, 0.8 past the posts' centres both ways.
    out.box(base + Vec3{0, 6.2f, 0} + along(heading, 0.5f * (back + 0.6f), 0),
            {length + 1.0f, 0.3f, -back + 2.2f}, heading, palette::kWhite, palette::kRed);
}

void addRoadGate(LowPolyMesh& out, Vec3 base, float heading, float span, float clearance,
                 bool chequered) {
    const Color post = chequered ? palette::kWhite : palette::kRed;
    for (const float side : {-0.5f, 0.5f}) {
        // `span` is measured between post centres, so the opening is 1 m narrower. The extra 1.6
        // of height matches the two 0.8 rows of the beam.
        out.box(base + along(heading, 0, side * span), {1.0f, clearance + 1.6f, 1.0f}, heading,
                post, post);
    }
    const Vec3 beam = base + Vec3{0, clearance, 0};
    constexpr int kBlocks = 12;
    // The added metre carries the beam to the posts' outer faces. A span of 11 gives blocks of 1 m
    // with centres from -5.5 to 5.5.
    const float block = (span + 1.0f) / kBlocks;
    for (int i = 0; i < kBlocks; ++i) {
        const float x = -0.5f * (span + 1.0f) + block * (static_cast<float>(i) + 0.5f);
        for (int row = 0; row < 2; ++row) {
            const bool dark = (i + row) % 2 == 0;
            const Color c = chequered ? (dark ? palette::kBlack : palette::kWhite)
                                      : (i % 2 == 0 ? palette::kYellow : palette::kRed);
            out.box(beam + Vec3{0, 0.8f * static_cast<float>(row), 0} + along(heading, 0, x),
                    {block, 0.8f, 0.6f}, heading, c, c);
        }
    }
}

void addPillar(LowPolyMesh& out, Vec3 base, float top, float heading, float width, float beam) {
    // `top` is a world height, not a length: a base at 2 and a top at 12 make a pillar of 10. The
    // crosshead takes up the last metre, so anything of 1 m or less is left out.
    const float height = top - base.y;
    if (height <= 1.0f) {
        return;
    }
    out.box(base, {width, height, width}, heading, palette::kConcrete, palette::kConcrete);
    out.box(base + Vec3{0, height - 1.0f, 0}, {beam, 1.0f, width * 0.9f}, heading,
            palette::kConcreteDark, palette::kConcreteDark);
    // The extra 45 degrees lines the foot's flat sides up with the column. Its upper radius of
    // 0.75 widths puts those sides about 0.53 from the centre, just outside the column's 0.5.
    out.prism(base, width * 1.2f, width * 0.75f, 2.0f, 4, heading + 45, palette::kConcreteDark);
}

void addFloatingIsland(LowPolyMesh& out, Vec3 top, float radius, SceneryRandom& random) {
    const float turn = random.range(0, 60);
    out.prism(top - Vec3{0, 1.2f, 0}, radius, radius * 0.92f, 1.2f, 7, turn, palette::kGrass);
    // The cone hangs point down: a prism built upward from its tip.
    const float depth = radius * random.range(1.2f, 2.0f);
    // The tip has a radius of 0.01 because at zero the side faces would lose their normals. The
    // wide end shares its radius, side count and turn with the slab's lower edge, so the two meet
    // without a gap.
    out.prism(top - Vec3{0, 1.2f + depth, 0}, 0.01f, radius, depth, 7, turn, palette::kRockDark);
    for (int i = 0; i < 3; ++i) {
        const float angle = random.range(0, 360) * kDegreesToRadians;
        // The 0.6 limit keeps the props' centres well inside the grass, whose flat sides come as
        // near as about 0.83 of the radius.
        const float r = random.range(0, radius * 0.6f);
        const Vec3 at = top + Vec3{std::sin(angle) * r, 0, std::cos(angle) * r};
        if (random.next() < 0.6f) {
            addPineTree(out, at, random);
        } else {
            addBoulder(out, at, random);
        }
    }
}

}  // namespace cs
