/*
 * Turns the JSON text of a level into a LevelDescription, or into the first problem met.
 * parseLevel parses the text and hands the root object to readDescription, which gives each
 * section to its own reader. A reader works on a Fields, a JSON value together with its path, and
 * asks for values by name with the range they must lie in. A bad value leaves as a BadField that
 * parseLevel catches, so the readers in between carry no error handling. readLevel adds checkLevel
 * for levels that parsed.
 */
#include "scenes/levels/LevelParser.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "scenes/levels/LevelChecks.h"
#include "scenes/levels/LevelFields.h"
#include "scenes/levels/PieceTypes.h"

namespace cs {

namespace {

using nlohmann::json;

// The path of one list entry for messages: item("placements", 2) gives "placements[2]".
std::string item(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

LevelSet readSet(const Fields& style) {
    const std::string set = style.text("set");
    if (set == "gt") {
        return LevelSet::Gt;
    }
    if (set == "impossible") {
        return LevelSet::Impossible;
    }
    // No value is returned after this, so a new set needs a branch above as well as its name in
    // this message.
    Fields::fail(style.field("set"), "\"" + set + "\" is not a set (gt, impossible)");
}

// Reads from the style object itself, not from a child of it. The names used here are admitted by
// the only() list in readStyle, so a new one has to be added there too.
TrackStyle readTrackStyle(const Fields& f) {
    TrackStyle t;
    t.width = f.number("width", 2, 50);
    t.surfaceHeight = f.number("surfaceHeight", -1000, 1000);
    t.thickness = f.number("thickness", 0.05f, 50);
    t.reachesGround = f.flag("reachesGround", false);
    t.groundTop = f.number("groundTop", -1000, 1000, 0);
    t.barrierHeight = f.number("barrierHeight", 0, 10, 0);
    t.barrierRadius = f.number("barrierRadius", 0, 10000, 0);
    const Fields colours = f.object("colours");
    colours.only({"road", "ramp", "barrier"}, "the colours");
    t.road = colours.colour("road");
    t.ramp = colours.colour("ramp");
    // Without a barrier colour the one TrackStyle starts with stays; road and ramp are read with
    // no such test.
    t.barrier = colours.has("barrier") ? colours.colour("barrier") : t.barrier;
    return t;
}

LevelStyle readStyle(const Fields& f) {
    f.only({"set", "width", "surfaceHeight", "thickness", "reachesGround", "groundTop",
            "barrierHeight", "barrierRadius", "colours", "ground", "crashFloor"},
           "the style");
    LevelStyle style;
    style.set = readSet(f);
    style.track = readTrackStyle(f);
    // style.ground stays empty when the file has no ground, and addLevelScenery goes by that to
    // choose between hills and a floating course.
    if (f.has("ground")) {
        const Fields g = f.object("ground");
        g.only({"margin", "thickness", "colour"}, "the ground");
        style.ground = GroundStyle{g.number("margin", 0, 10000), g.number("thickness", 0.1f, 100),
                                   g.colour("colour")};
    }
    const Fields floor = f.object("crashFloor");
    floor.only({"depth", "margin"}, "the crash floor");
    style.crashFloor = {floor.number("depth", 0, 1000), floor.number("margin", 0, 10000)};
    return style;
}

// The row found in the piece table drives the reading: it says which names to look for, their
// ranges and the member of Piece each number goes to.
Piece readPiece(const Fields& f) {
    const std::string name = f.text("type");
    const PieceType* type = findPieceType(name);
    if (type == nullptr) {
        Fields::fail(f.field("type"),
                     "unknown piece type \"" + name + "\" (" + pieceTypeNames() + ")");
    }
    // Built from the same row that is read, so the names accepted cannot drift from the table.
    std::vector<std::string_view> known{"type"};
    Piece piece;
    piece.shape = type->shape;
    for (const PieceField& field : type->fields) {
        known.push_back(field.name);
        // An optional field left out keeps the value Piece starts with; one that is given is held
        // to its range like the rest.
        if (field.required || f.has(field.name)) {
            // The member is chosen by the table, so the "roll" of a wallride lands in piece.bank.
            piece.*field.value = f.number(field.name, field.lowest, field.highest);
        }
    }
    // The list is complete only after the loop. A "radius" on a straight is refused here, as its
    // row has none.
    f.only(known, "a " + name);
    return piece;
}

LevelRoad readRoad(const Fields& f) {
    f.only({"apron", "pieces"}, "the road");
    LevelRoad road;
    road.apron = f.number("apron", 0, 200);
    const json& pieces = f.list("pieces");
    if (pieces.empty()) {
        Fields::fail(f.field("pieces"), "has no pieces");
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        road.pieces.push_back(readPiece(Fields(pieces[i], item(f.field("pieces"), i))));
    }
    return road;
}

struct PlacementType {
    std::string_view name;
    PlacementKind kind;
};

// A name added here is found by placementKind and listed in its message, but fields beyond "at"
// also need a case in readPlacementFields.
constexpr std::array kPlacementTypes{
    PlacementType{"checkpoint", PlacementKind::Checkpoint},
    PlacementType{"nitro", PlacementKind::Nitro},
    PlacementType{"coins", PlacementKind::Coins},
    PlacementType{"speedZone", PlacementKind::SpeedZone},
    PlacementType{"stunt", PlacementKind::Stunt},
    PlacementType{"hurdle", PlacementKind::Hurdle},
    PlacementType{"bump", PlacementKind::Bump},
    PlacementType{"crashZone", PlacementKind::CrashZone},
};

constexpr float kFarthest = 100000;  // metres along any road
constexpr float kMostAcross = 50;

PlacementKind placementKind(const Fields& f) {
    const std::string name = f.text("type");
    // Gathered row by row while searching, so it holds every name just when no row matched and the
    // message needs them.
    std::string names;
    for (const PlacementType& type : kPlacementTypes) {
        if (type.name == name) {
            return type.kind;
        }
        names += (names.empty() ? "" : ", ") + std::string(type.name);
    }
    Fields::fail(f.field("type"), "unknown placement type \"" + name + "\" (" + names + ")");
}

// The fields a placement of `kind` has beyond its type and `across`, read into `p`.
void readPlacementFields(const Fields& f, PlacementKind kind, Placement& p,
                         std::vector<std::string_view>& known) {
    switch (kind) {
        case PlacementKind::Coins:
            known.insert(known.end(), {"at", "count", "spacing"});
            p.count = f.whole("count", 1, 100);
            p.spacing = f.number("spacing", 0.5f, 100);
            break;
        case PlacementKind::SpeedZone:
            known.insert(known.end(), {"at", "length"});
            p.length = f.number("length", 1, 1000);
            break;
        // A crash zone spans "from" to "to" and has no "at", so it returns before the shared read
        // of "at" below.
        case PlacementKind::CrashZone:
            known.insert(known.end(), {"from", "to", "width", "below", "height"});
            p.at = f.number("from", 0, kFarthest);
            p.to = f.number("to", 0, kFarthest);
            p.width = f.number("width", 1, 5000);
            p.below = f.number("below", 0, 200);
            p.height = f.number("height", 0.1f, 200);
            return;
        // Kinds with nothing beyond a position end up here, and so does a new kind until it gets
        // its own case.
        default:
            known.push_back("at");
            break;
    }
    p.at = f.number("at", 0, kFarthest);
}

// The kind comes first because it decides the other fields, and only() comes last because `known`
// is still being filled until then.
Placement readPlacement(const Fields& f) {
    Placement p;
    p.kind = placementKind(f);
    std::vector<std::string_view> known{"type", "across"};
    readPlacementFields(f, p.kind, p, known);
    p.across = f.number("across", -kMostAcross, kMostAcross, 0);
    f.only(known, "a " + f.text("type"));
    return p;
}

SpawnPlacement readSpawn(const Fields& f) {
    f.only({"at", "across", "height"}, "the spawn");
    return {f.number("at", 0, kFarthest), f.number("across", -kMostAcross, kMostAcross, 0),
            f.number("height", 0, 20)};
}

FinishPlacement readFinish(const Fields& f) {
    f.only({"at", "camera"}, "the finish");
    const Fields c = f.object("camera");
    c.only({"along", "across", "up", "lookUp"}, "the finish camera");
    // Values go in by position, so their order has to match the members of FinishPlacement and of
    // its camera.
    return {f.number("at", 0, kFarthest),
            {c.number("along", -200, 200), c.number("across", -200, 200), c.number("up", -50, 200),
             c.number("lookUp", -50, 50)}};
}

// The order of the calls decides which problem is reported first: an unknown name at the top of
// the level comes before anything wrong inside a section.
LevelDescription readDescription(const Fields& f) {
    f.only({"style", "road", "spawn", "placements", "finish"}, "a level");
    LevelDescription level;
    level.style = readStyle(f.object("style"));
    level.road = readRoad(f.object("road"));
    level.spawn = readSpawn(f.object("spawn"));
    // Unlike the road's pieces, this list may be empty.
    const json& placements = f.list("placements");
    for (std::size_t i = 0; i < placements.size(); ++i) {
        level.placements.push_back(readPlacement(Fields(placements[i], item("placements", i))));
    }
    level.finish = readFinish(f.object("finish"));
    return level;
}

// "syntax error while parsing value - invalid literal; last read: 'x'" at line 1, column 2.
std::string parseErrorText(const json::exception& error) {
    std::string what = error.what();
    const std::size_t at = what.find("] ");
    return "not JSON: " + (at == std::string::npos ? what : what.substr(at + 2));
}

}  // namespace

std::variant<LevelDescription, LevelProblem> parseLevel(std::string_view text) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        return LevelProblem{"", parseErrorText(error)};
    }
    // Text such as [] or 3 is valid JSON but no level, so it is turned away before any field is
    // looked up.
    if (!document.is_object()) {
        return LevelProblem{"",
                            "not a JSON object (a level is one object: style, road, spawn, "
                            "placements, finish)"};
    }
    try {
        return readDescription(Fields(document, ""));
    } catch (const BadField& bad) {
        return bad.problem;
    }
}

std::variant<LevelDescription, LevelProblem> readLevel(std::string_view text) {
    std::variant<LevelDescription, LevelProblem> read = parseLevel(text);
    // When parseLevel gave a problem this is null and the problem is returned as it is, so
    // checkLevel sees only levels that parsed.
    if (const auto* level = std::get_if<LevelDescription>(&read)) {
        if (std::optional<LevelProblem> problem = checkLevel(*level)) {
            return *problem;
        }
    }
    return read;
}

}  // namespace cs
