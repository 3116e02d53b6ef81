/*
 * Sorts level pieces into swept ones and box slabs, and turns a swept one into the road piece that
 * the sweep takes.
 */
#include "scenes/levels/SweptPieces.h"

namespace cs {

bool isSwept(PieceShape shape) {
    switch (shape) {
        case PieceShape::Straight:
        case PieceShape::Curve:
        case PieceShape::Chicane:
        case PieceShape::Hill:
        case PieceShape::Jump:
            return false;
        // A new shape counts as swept unless it is listed above.
        default:
            return true;
    }
}

RoadPiece roadPieceOf(const Piece& piece, float width, bool onGround) {
    switch (piece.shape) {
        case PieceShape::Bank: {
            RoadPiece bank = bankPiece(piece.turn, piece.radius, piece.bank, width);
            bank.keepsLowEdge = onGround;
            return bank;
        }
        case PieceShape::Crest:
            return crestPiece(piece.length, piece.rise, width);
        case PieceShape::Loop:
            return loopPiece(piece.length, width);
        case PieceShape::WallRide:
            return wallRidePiece(piece.length, piece.bank, piece.radius, width);
        // Uses the piece's own width, as the bridge does, and not the `width` passed in.
        case PieceShape::HalfPipe:
            return halfPipePiece(piece.length, piece.width, piece.radius);
        case PieceShape::Pipe:
            return pipePiece(piece.length, piece.radius);
        case PieceShape::Bridge:
            return bridgePiece(piece.length, piece.width);
        case PieceShape::Hurdle:
            return hurdlePiece(piece.length, width);
        // Any other shape becomes a straight of the same length, so a curve would lose its turn
        // here; isSwept tells which shapes belong.
        default:
            return straightPiece(piece.length, width);
    }
}

}  // namespace cs
