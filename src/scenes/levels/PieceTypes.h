#pragma once

#include <span>
#include <string>
#include <string_view>

#include "scenes/levels/TrackPieces.h"

namespace cs {

// A number a level file gives for a piece of road, and the range it must lie in.
struct PieceField {
    std::string_view name;
    float Piece::*value;
    float lowest;
    float highest;
    bool required = true;
};

// One kind of road piece as level files name it ("type"), with its fields. A new kind of piece
// is one more entry here and its way of being laid (TrackBuilder).
struct PieceType {
    std::string_view name;
    PieceShape shape;
    std::span<const PieceField> fields;
};

std::span<const PieceType> pieceTypes();
const PieceType* findPieceType(std::string_view name);
// "straight, curve, ...": every name, for messages.
std::string pieceTypeNames();

}  // namespace cs
