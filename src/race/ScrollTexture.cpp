/*
 * Computes the texture offset from the total time instead of adding steps, so rounding errors do
 * not pile up. Awake finds the renderer; without one, updates do nothing.
 */
#include "race/ScrollTexture.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace cs {

void ScrollTexture::Awake() {
    renderer_ = gameObject().GetComponent<MeshRenderer>();
}

void ScrollTexture::Update() {
    if (!renderer_ || !renderer_->material) {
        return;
    }
    const auto t = static_cast<float>(engine().time().time());
    renderer_->material->mainTextureOffset = {t * m_XValue, t * m_YValue};
}

}  // namespace cs
