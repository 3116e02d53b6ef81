/*
 * Finds the first thing in a level description that cannot work on its own road. measure walks the
 * pieces without building anything and notes the length, the jump gaps and the first piece that
 * ends underground. Checker then holds the spawn, the placements and the finish against those
 * figures. It keeps only the first problem, so the order of the calls in checkLevel decides which
 * one is reported.
 */
#include "scenes/levels/LevelChecks.h"

#include <cstdio>
#include <string>
#include <vector>

#include "scenes/levels/TrackBuilder.h"
#include "scenes/levels/TrackPath.h"

namespace cs {

namespace {

constexpr float kSlack = 0.01f;  // metres a placement may stand past the end, for rounding
constexpr float kUnderGround = 0.01f;

std::string metres(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", static_cast<double>(value));
    return text;
}

std::string pieceField(std::size_t index) {
    return "road.pieces[" + std::to_string(index) + "]";
}

// The road walked without laying it: its length, and which piece each gap belongs to.
struct Measured {
    float length = 0;
    std::vector<JumpSpan> gaps;
    // Runs parallel to gaps: gapPieces[g] is the piece that made gaps[g]. This relies on a piece
    // adding one gap at most.
    std::vector<std::size_t> gapPieces;
    std::optional<LevelProblem> sunk;
};

Measured measure(const LevelDescription& level) {
    const TrackStyle& style = level.style.track;
    TrackPath path(style);
    Measured m;
    for (std::size_t i = 0; i < level.road.pieces.size(); ++i) {
        const std::size_t jumps = m.gaps.size();
        layPiece(path, level.road.pieces[i], style, m.gaps);
        if (m.gaps.size() > jumps) {
            m.gapPieces.push_back(i);
        }
        const float y = path.nodes().back().position.y;
        // Only the first sunk piece is kept, since those after it may be low just because of it.
        // The 1 cm of tolerance lets rounding pass: with groundTop 0, an end at -0.005 is fine and
        // one at -3.97 is reported as 4.0 m.
        if (!m.sunk && style.reachesGround && y < style.groundTop - kUnderGround) {
            m.sunk = LevelProblem{pieceField(i), "takes the road " + metres(style.groundTop - y) +
                                                     " under the ground"};
        }
    }
    m.length = path.distance();
    return m;
}

class Checker {
  public:
    explicit Checker(const LevelDescription& level) : m_(measure(level)) {}

    float length() const { return m_.length; }
    std::optional<LevelProblem> problem;

    // For the spawn and the finish, which need road under them. The edges of a gap still count as
    // road: with a gap from 120 to 128 m, 120 and 128 pass and 124 fails. Placements go through
    // within alone, so coins may hang over a gap.
    void onRoad(float at, const std::string& field) {
        within(at, field);
        for (std::size_t g = 0; g < m_.gaps.size() && !problem; ++g) {
            if (at > m_.gaps[g].gapStart && at < m_.gaps[g].gapEnd) {
                fail(field, metres(at) + " is in the gap of the jump " +
                                pieceField(m_.gapPieces[g]) + " (" + metres(m_.gaps[g].gapStart) +
                                " to " + metres(m_.gaps[g].gapEnd) +
                                "): no road joins it to the spawn");
            }
        }
    }
    void within(float at, const std::string& field) {
        if (at > m_.length + kSlack) {
            fail(field, metres(at) + " is past the road's end (" + metres(m_.length) + ")");
        }
    }
    void fail(const std::string& field, std::string why) {
        if (!problem) {
            problem = LevelProblem{field, std::move(why)};
        }
    }
    const std::optional<LevelProblem>& sunk() const { return m_.sunk; }

  private:
    Measured m_;
};

void checkPlacement(Checker& c, const Placement& p, const std::string& field) {
    switch (p.kind) {
        case PlacementKind::Coins:
            c.within(p.at, field + ".at");
            // The last coin stands count - 1 spacings on: from 100 m, 6 coins 5 m apart end at 125
            // m, not 130.
            c.within(p.at + p.spacing * static_cast<float>(p.count - 1), field + ".count");
            break;
        case PlacementKind::SpeedZone:
            c.within(p.at, field + ".at");
            c.within(p.at + p.length, field + ".length");
            break;
        case PlacementKind::CrashZone:
            // The level file calls this field "from", so the message does too, though it is stored
            // in at.
            c.within(p.at, field + ".from");
            c.within(p.to, field + ".to");
            if (p.to <= p.at) {
                c.fail(field + ".to", metres(p.to) + " is not past from (" + metres(p.at) + ")");
            }
            break;
        default:
            c.within(p.at, field + ".at");
            break;
    }
}

}  // namespace

std::optional<LevelProblem> checkLevel(const LevelDescription& level) {
    Checker c(level);
    // A sunk road is reported before anything placed on it.
    if (c.sunk()) {
        return c.sunk();
    }
    c.onRoad(level.spawn.at, "spawn.at");
    for (std::size_t i = 0; i < level.placements.size(); ++i) {
        checkPlacement(c, level.placements[i], "placements[" + std::to_string(i) + "]");
    }
    c.onRoad(level.finish.at, "finish.at");
    if (!c.problem && level.finish.at <= level.spawn.at) {
        c.fail("finish.at",
               metres(level.finish.at) + " is not past the spawn (" + metres(level.spawn.at) + ")");
    }
    return c.problem;
}

}  // namespace cs
