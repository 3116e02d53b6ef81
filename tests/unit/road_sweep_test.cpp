/*
 * Checks the geometry of swept roads without any physics: the samples along the course, and the
 * triangle surface built from them. The tests sweep a course with samplesOf(), pick the samples of
 * one piece with onPiece(), and find the triangles near a sample by their centroids to compare
 * their face normals with the direction the road should have there. Piece numbers are indices into
 * showcaseCourse(), so a change to the order of that course needs the numbers here changed too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "scenes/roads/RoadCourse.h"
#include "scenes/roads/RoadMesh.h"
#include "scenes/roads/RoadSweep.h"

namespace cs {
namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;

std::vector<RoadSample> samplesOf(const std::vector<RoadPiece>& pieces) {
    return sweepRoad(pieces, {{0, 0, 0}, 0});
}

// The pointers refer into samples, which must outlive the result and not be resized meanwhile.
std::vector<const RoadSample*> onPiece(const std::vector<RoadSample>& samples, int piece) {
    std::vector<const RoadSample*> on;
    for (const RoadSample& s : samples) {
        if (s.piece == piece) {
            on.push_back(&s);
        }
    }
    return on;
}

Vec3 faceNormal(const TriangleMesh& mesh, std::size_t triangle) {
    const Vec3 a = mesh.positions[mesh.indices[triangle * 3]];
    const Vec3 b = mesh.positions[mesh.indices[triangle * 3 + 1]];
    const Vec3 c = mesh.positions[mesh.indices[triangle * 3 + 2]];
    // The order of the vertices decides which way this points, so it also tells the front face
    // from the back. A triangle without area has no usable normal, as its length is zero.
    const Vec3 n = cross(b - a, c - a);
    return n * (1.0f / n.length());
}

Vec3 centroid(const TriangleMesh& mesh, std::size_t triangle) {
    Vec3 sum{};
    for (std::size_t k = 0; k < 3; ++k) {
        sum = sum + mesh.positions[mesh.indices[triangle * 3 + k]];
    }
    return sum * (1.0f / 3.0f);
}

TEST(RoadSweepTest, SamplesFollowOneAnotherWithoutJumpsAndSectionsBlend) {
    const std::vector<RoadSample> samples = samplesOf(showcaseCourse());
    ASSERT_GT(samples.size(), 300u);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const RoadSample& a = samples[i - 1];
        const RoadSample& b = samples[i];
        const float step = b.distance - a.distance;
        EXPECT_GT(step, 0.0f) << i;
        // Across a gap only the growing distance is required; position and section may jump.
        if (b.gapBefore) {
            continue;
        }
        EXPECT_LE(step, 1.51f) << "sampled every metre or two, " << i;
        EXPECT_LT((b.position - a.position).length(), 2.0f * step + 0.1f) << i;
        EXPECT_GT(dot(a.up, b.up), 0.9f) << "no kink between samples " << i;
        for (std::size_t p = 0; p < a.shape.size(); ++p) {
            const float moved =
                std::hypot(b.shape[p].x - a.shape[p].x, b.shape[p].y - a.shape[p].y);
            EXPECT_LT(moved, 1.5f * step)
                << "the section changes smoothly, sample " << i << " point " << p;
        }
    }
}

// Every triangle edge of the surface is shared by two triangles, except along the road's open
// sides and across its ends: the strips of neighbouring samples and pieces join without gaps.
TEST(RoadSweepTest, SurfaceStripsJoinWithoutGaps) {
    const std::vector<RoadSample> samples = samplesOf(showcaseCourse());
    const TriangleMesh surface = buildRoadMeshes(samples).surface;
    using Key = std::tuple<float, float, float>;
    // Names a vertex by its place instead of its index, so that strips with vertices of their own
    // at a common edge still match. Floats are compared exactly: the two must come out identical,
    // not merely close.
    const auto key = [&](std::uint32_t v) {
        const Vec3 p = surface.positions[v];
        return Key{p.x, p.y, p.z};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        for (std::size_t k = 0; k < 3; ++k) {
            Key a = key(surface.indices[t * 3 + k]);
            Key b = key(surface.indices[t * 3 + (k + 1) % 3]);
            // Putting the two ends in a fixed order makes an edge walked from either side count as
            // the same one.
            ++edges[std::minmax(a, b)];
        }
    }
    int open = 0;
    for (const auto& [edge, uses] : edges) {
        EXPECT_LE(uses, 2);
        open += uses == 1 ? 1 : 0;
    }
    int expected = 0;
    int runs = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i].gapBefore) {
            continue;
        }
        const auto isClosed = [](const RoadSample& s) {
            return s.shape.front().x == s.shape.back().x && s.shape.front().y == s.shape.back().y;
        };
        // A strip between two sections whose ends meet, as in a pipe, has no open side. With an
        // open section at either end it adds two edges used once, its left and its right.
        const bool closed = isClosed(samples[i - 1]) && isClosed(samples[i]);
        expected += closed ? 0 : 2;
        // A run starts at the first strip, or at the strip whose first sample comes just after a
        // gap; the gap's own step was skipped above. Each run leaves its two ends open, with
        // kSectionSegments edges apiece.
        runs += i == 1 || samples[i - 1].gapBefore ? 1 : 0;
    }
    expected += runs * 2 * kSectionSegments;
    EXPECT_EQ(runs, 2) << "the jump's gap splits the road in two";
    EXPECT_EQ(open, expected);
}

// Seen from the driving side every triangle is a front face, its normal the way its vertices'
// normals point: up on a flat road, in towards the middle of a pipe.
TEST(RoadSweepTest, SurfaceNormalsPointOutOfTheDrivingSide) {
    const std::vector<RoadSample> samples = samplesOf(showcaseCourse());
    const TriangleMesh surface = buildRoadMeshes(samples).surface;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        const Vec3 face = faceNormal(surface, t);
        const Vec3 vertex = surface.normals[surface.indices[t * 3]];
        // Within 60 degrees of the first vertex's normal, which is enough to catch a triangle
        // wound the wrong way.
        ASSERT_GT(dot(face, vertex), 0.5f) << "triangle " << t;
    }
    const RoadSample& start = *onPiece(samples, 0)[10];
    int flat = 0;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        if ((centroid(surface, t) - start.position).length() < 6.0f) {
            EXPECT_GT(faceNormal(surface, t).y, 0.9999f) << "up on the first straight";
            ++flat;
        }
    }
    // One strip has two triangles per section segment, so at least a whole strip's worth must have
    // been looked at.
    EXPECT_GE(flat, 2 * kSectionSegments);
    const std::vector<const RoadSample*> pipe = onPiece(samples, 9);
    const RoadSample& inside = *pipe[pipe.size() / 2];
    // The pipe's centre line, its radius being 6. The filter below reaches 7 m, just past the
    // wall, and keeps half a metre either way along the road, which leaves a ring of triangles.
    const Vec3 axis = inside.place({0, 6});
    int looked = 0;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        const Vec3 c = centroid(surface, t);
        if ((c - axis).length() < 7 && std::abs(dot(c - axis, inside.forward)) < 0.5f) {
            const Vec3 toAxis = axis - c;
            EXPECT_GT(dot(faceNormal(surface, t), toAxis * (1.0f / toAxis.length())), 0.95f);
            ++looked;
        }
    }
    EXPECT_GE(looked, 2 * kSectionSegments) << "the pipe's ring all round";
}

TEST(RoadSweepTest, LoopTopFacesDownAndTheLoopStepsAside) {
    const std::vector<RoadPiece> pieces = showcaseCourse();
    ASSERT_EQ(pieces[3].kind, PieceKind::Loop);
    const std::vector<RoadSample> samples = samplesOf(pieces);
    const std::vector<const RoadSample*> loop = onPiece(samples, 3);
    const RoadSample* highest = *std::max_element(
        loop.begin(), loop.end(),
        [](const RoadSample* a, const RoadSample* b) { return a->position.y < b->position.y; });
    EXPECT_LT(highest->up.y, -0.99f);
    EXPECT_GT(highest->position.y, 20.0f);
    const TriangleMesh surface = buildRoadMeshes(samples).surface;
    int under = 0;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        if ((centroid(surface, t) - highest->position).length() < 1.5f) {
            EXPECT_LT(faceNormal(surface, t).y, -0.95f);
            ++under;
        }
    }
    EXPECT_GT(under, 0);
    // The last sample of the piece ahead stands for the loop's entry, and the sideways step is
    // measured along its right.
    const RoadSample& before = *onPiece(samples, 2).back();
    const RoadSample& after = *loop.back();
    EXPECT_NEAR(after.position.y, before.position.y, 0.05f) << "the loop ends level";
    EXPECT_NEAR(dot(after.forward, before.forward), 1.0f, 1e-4f);
    EXPECT_NEAR(dot(after.position - before.position, before.right), pieces[3].offset, 0.05f)
        << "its exit is a road's width aside from its entry";
}

// A negative lean tips the road to the left, as on the wall ride.
struct LeanCase {
    int piece;
    PieceKind kind;
    float lean;  // degrees, to the right, at the piece's middle
};

TEST(RoadSweepTest, BanksAndWallRidesLeanTheRoadAsAsked) {
    const std::vector<RoadPiece> pieces = showcaseCourse();
    const std::vector<RoadSample> samples = samplesOf(pieces);
    const TriangleMesh surface = buildRoadMeshes(samples).surface;
    for (const LeanCase& c :
         {LeanCase{1, PieceKind::Bank, 25}, LeanCase{5, PieceKind::WallRide, -80},
          LeanCase{0, PieceKind::Straight, 0}}) {
        ASSERT_EQ(pieces[static_cast<std::size_t>(c.piece)].kind, c.kind);
        const std::vector<const RoadSample*> on = onPiece(samples, c.piece);
        const RoadSample& middle = *on[on.size() / 2];
        // Stays level where the road leans, because it is built from the world's up and not the
        // sample's own. It would have no length on a road running straight up.
        const Vec3 level = cross({0, 1, 0}, middle.forward);
        const Vec3 right = level * (1.0f / level.length());
        // A road leaning 25 degrees to the right has an up of about 0.42 along right and 0.91
        // along y, from which atan2 gives back the 25.
        const float lean = std::atan2(dot(middle.up, right), middle.up.y) * kDegrees;
        EXPECT_NEAR(lean, c.lean, 0.5f) << "piece " << c.piece;
        // The road's own triangles at the centre line lean the same.
        for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
            if ((centroid(surface, t) - middle.position).length() < 0.6f) {
                const Vec3 n = faceNormal(surface, t);
                EXPECT_NEAR(std::atan2(dot(n, right), n.y) * kDegrees, c.lean, 2.0f);
            }
        }
    }
}

TEST(RoadSweepTest, JumpLeavesAGapClosedByEndFacesAndPipesClose) {
    const std::vector<RoadPiece> pieces = showcaseCourse();
    const std::vector<RoadSample> samples = samplesOf(pieces);
    ASSERT_EQ(pieces[14].kind, PieceKind::Jump);
    int gaps = 0;
    for (const RoadSample& s : samples) {
        if (s.gapBefore) {
            EXPECT_EQ(s.piece, 14);
            ++gaps;
        }
    }
    EXPECT_EQ(gaps, 1) << "the gap is one step, with no samples over it";
    const std::vector<const RoadSample*> jump = onPiece(samples, 14);
    const auto takeOff =
        std::find_if(jump.begin(), jump.end(), [](const RoadSample* s) { return s->gapBefore; });
    ASSERT_NE(takeOff, jump.end());
    // The mark sits on the first sample past the gap, so the lip is the one before it. That step
    // back needs at least one sample of the jump ahead of the gap.
    const RoadSample& lip = **(takeOff - 1);
    const RoadSample& landing = **takeOff;
    EXPECT_NEAR(landing.distance - lip.distance, pieces[14].offset, 0.01f);
    const TriangleMesh surface = buildRoadMeshes(samples).surface;
    const Vec3 middle = (lip.position + landing.position) * 0.5f;
    for (std::size_t t = 0; t < surface.triangleCount(); ++t) {
        // A ball around the middle of the gap, its radius a metre less than half the gap, must
        // hold no centroid: a gap of 20 m would give a radius of 9.
        EXPECT_GT((centroid(surface, t) - middle).length(), pieces[14].offset * 0.5f - 1.0f)
            << "no road over the gap";
    }
    // Twenty samples in, the section must already be a full circle, its first and last points
    // meeting at the top.
    const RoadSample& pipe = *onPiece(samples, 9)[20];
    EXPECT_NEAR(pipe.shape.front().x, pipe.shape.back().x, 1e-4f);
    EXPECT_NEAR(pipe.shape.front().y, pipe.shape.back().y, 1e-4f);
    EXPECT_NEAR(pipe.shape.front().y, 12.0f, 0.01f) << "its top, a diameter above the floor";
}

}  // namespace
}  // namespace cs
