/*
 * Holds the table of road pieces a level file can name: for each type its shape, and its fields
 * with their ranges and the Piece member they fill. The level parser looks a row up with
 * findPieceType and reads whatever fields it lists, so a range is changed here and nowhere in the
 * parser. Rows point at the field arrays above them rather than copying them.
 */
#include "scenes/levels/PieceTypes.h"

#include <array>

namespace cs {

namespace {

// The closing false makes it optional; fields that leave it out are required, as PieceField
// defaults to that.
constexpr PieceField kWidth{"width", &Piece::width, 2, 50, false};
constexpr PieceField kLength{"length", &Piece::length, 1, 2000};
constexpr PieceField kRadius{"radius", &Piece::radius, 5, 2000};

constexpr std::array kStraightFields{kLength, kWidth};
constexpr std::array kCurveFields{PieceField{"turn", &Piece::turn, -180, 180}, kRadius, kWidth};
// Has its own turn, held to 60 degrees either way where a curve may take 180.
constexpr std::array kChicaneFields{PieceField{"turn", &Piece::turn, -60, 60}, kRadius, kWidth};
constexpr std::array kHillFields{PieceField{"length", &Piece::length, 10, 2000},
                                 PieceField{"rise", &Piece::rise, -100, 100}, kWidth};
constexpr std::array kJumpFields{PieceField{"gap", &Piece::gap, 1, 40}, kWidth};
// Has its own radius because the shared kRadius would let it go down to 5.
constexpr std::array kBankFields{PieceField{"turn", &Piece::turn, -180, 180},
                                 PieceField{"radius", &Piece::radius, 20, 2000},
                                 PieceField{"bank", &Piece::bank, -45, 45}, kWidth};
constexpr std::array kCrestFields{PieceField{"length", &Piece::length, 20, 500},
                                  PieceField{"rise", &Piece::rise, -20, 20}, kWidth};
constexpr std::array kLoopFields{PieceField{"length", &Piece::length, 60, 240}, kWidth};
constexpr std::array kWallRideFields{PieceField{"length", &Piece::length, 60, 500},
                                     PieceField{"roll", &Piece::bank, 10, 90},
                                     PieceField{"radius", &Piece::radius, 5, 40}, kWidth};
constexpr std::array kHalfPipeFields{PieceField{"length", &Piece::length, 20, 500},
                                     PieceField{"width", &Piece::width, 8, 40},
                                     PieceField{"radius", &Piece::radius, 2, 10}};
// Lists no width, so the parser refuses one on a pipe.
constexpr std::array kPipeFields{PieceField{"length", &Piece::length, 20, 500},
                                 PieceField{"radius", &Piece::radius, 4, 12}};
constexpr std::array kBridgeFields{PieceField{"length", &Piece::length, 10, 500},
                                   PieceField{"width", &Piece::width, 3, 12}};
constexpr std::array kHurdleFields{PieceField{"length", &Piece::length, 10, 100}, kWidth};

// The order here is the order of the names in messages.
constexpr std::array kPieceTypes{
    PieceType{"straight", PieceShape::Straight, kStraightFields},
    PieceType{"curve", PieceShape::Curve, kCurveFields},
    PieceType{"chicane", PieceShape::Chicane, kChicaneFields},
    PieceType{"hill", PieceShape::Hill, kHillFields},
    PieceType{"jump", PieceShape::Jump, kJumpFields},
    PieceType{"bank", PieceShape::Bank, kBankFields},
    PieceType{"crest", PieceShape::Crest, kCrestFields},
    PieceType{"loop", PieceShape::Loop, kLoopFields},
    PieceType{"wallride", PieceShape::WallRide, kWallRideFields},
    PieceType{"halfpipe", PieceShape::HalfPipe, kHalfPipeFields},
    PieceType{"pipe", PieceShape::Pipe, kPipeFields},
    PieceType{"bridge", PieceShape::Bridge, kBridgeFields},
    PieceType{"hurdle", PieceShape::Hurdle, kHurdleFields},
};

}  // namespace

std::span<const PieceType> pieceTypes() {
    return kPieceTypes;
}

// The match is exact, capitals included. The pointer is into a constant table, so it stays valid
// for the whole run; an unknown name gives null.
const PieceType* findPieceType(std::string_view name) {
    for (const PieceType& type : kPieceTypes) {
        if (type.name == name) {
            return &type;
        }
    }
    return nullptr;
}

std::string pieceTypeNames() {
    std::string names;
    for (const PieceType& type : kPieceTypes) {
        // The comma goes in front of every name but the first, so none is left at either end.
        names += (names.empty() ? "" : ", ") + std::string(type.name);
    }
    return names;
}

}  // namespace cs
