#pragma once

namespace cs {

// The effects' quads: a position, a place across the quad (-1 to 1 each way) and a colour a
// corner. The quad's shape decides its coverage: a soft round puff, a streak soft across its
// width and at its ends, a plain card, or a band soft across its width only.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;

}  // namespace cs
