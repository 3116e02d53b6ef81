/*
 * Keeps the body shapes of the garage's cars in one compile-time table and lends it out by
 * reference. Rows are filled by position, so the columns must stay in the field order of
 * CarModelProfile, and a row's place is its index. In each row the z stations rise from tail to
 * nose; the saloon's run -2.10, -1.35, -0.75, 0.45, 1.15, 2.10.
 */
#include "vehicle/CarModelProfiles.h"

namespace cs {

namespace {

// clang-format off
constexpr std::array<CarModelProfile, kCarModelCount> kProfiles{{
    // kind         len    wide   bottom  tail   deck    hood    nose    rearW   roofB   roofF   screen roof   inset  tail               open
    {"hatchback",   1.85f, 0.90f, -0.57f, 0.10f, 0.12f,  0.08f,  -0.05f, -1.58f, -1.40f, 0.30f,  0.95f, 0.62f, 0.12f, TailPiece::Lip,     false},
    {"saloon",      2.10f, 0.92f, -0.57f, 0.08f, 0.10f,  0.05f,  -0.10f, -1.35f, -0.75f, 0.45f,  1.15f, 0.55f, 0.13f, TailPiece::None,    false},
    {"roadster",    1.95f, 0.90f, -0.57f, 0.05f, 0.05f,  0.02f,  -0.12f, -0.75f, -0.60f, -0.15f, 0.20f, 0.20f, 0.12f, TailPiece::None,    true},
    {"coupe",       2.00f, 0.92f, -0.57f, 0.05f, 0.06f,  0.00f,  -0.15f, -1.40f, -0.60f, 0.30f,  0.95f, 0.46f, 0.15f, TailPiece::None,    false},
    {"muscle car",  2.15f, 0.95f, -0.57f, 0.05f, 0.06f,  0.08f,  -0.05f, -1.20f, -0.55f, 0.25f,  0.85f, 0.45f, 0.16f, TailPiece::Lip,     false},
    {"rally car",   2.00f, 0.95f, -0.54f, 0.12f, 0.14f,  0.06f,  -0.06f, -1.62f, -1.40f, 0.25f,  0.95f, 0.64f, 0.12f, TailPiece::Wing,    false},
    {"drift car",   2.10f, 0.95f, -0.60f, 0.02f, 0.04f,  -0.02f, -0.20f, -1.35f, -0.70f, 0.15f,  0.85f, 0.42f, 0.16f, TailPiece::Wing,    false},
    {"GT",          2.15f, 0.95f, -0.60f, 0.05f, 0.04f,  0.00f,  -0.18f, -1.55f, -0.95f, -0.15f, 0.55f, 0.40f, 0.18f, TailPiece::Lip,     false},
    {"supercar",    2.15f, 0.98f, -0.64f, 0.02f, -0.02f, -0.04f, -0.18f, -1.60f, -0.80f, -0.10f, 0.75f, 0.25f, 0.24f, TailPiece::Wing,    false},
    {"hypercar",    2.20f, 0.98f, -0.66f, 0.05f, -0.04f, -0.06f, -0.20f, -1.70f, -0.70f, -0.05f, 0.85f, 0.22f, 0.26f, TailPiece::BigWing, false},
}};
// clang-format on

}  // namespace

// The table has static storage, so the reference stays good for the whole run. Too many rows fail
// to compile, but too few would leave zeroed entries with a null kind.
const std::array<CarModelProfile, kCarModelCount>& carModelProfiles() {
    return kProfiles;
}

}  // namespace cs
