/*
 * Lists a fixed run of pieces in driving order, lengths in metres; straights separate the shaped
 * pieces, except that the crest runs directly into the dip, and widths left out fall to each
 * maker's default.
 */
#include "scenes/roads/RoadCourse.h"

namespace cs {

std::vector<RoadPiece> showcaseCourse() {
    return {
        straightPiece(60),  bankPiece(90, 70, 25),    straightPiece(40),
        loopPiece(100),     straightPiece(40),        wallRidePiece(140, 80, 10),
        straightPiece(40),  halfPipePiece(70, 14, 4), straightPiece(30),
        pipePiece(70, 6),   straightPiece(40),        crestPiece(50, 4),
        crestPiece(50, -3), straightPiece(30),        jumpPiece(20, 12, 14),
        straightPiece(30),  bridgePiece(50),          straightPiece(20),
        hurdlePiece(30),    straightPiece(60),
    };
}

}  // namespace cs
