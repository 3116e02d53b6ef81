/*
 * Keeps the state a renderer draws from: shader properties, material slots, and the rendering
 * system's cameras, pooled textures, blits and global textures. Cameras join and leave the
 * system's list as they are enabled and disabled. Each render walks that list, lends two pooled
 * textures to every active image hook on a camera's object and takes them back when the hook
 * returns. Blit draws nothing here; it records a call in a list that the next render clears.
 */
#include "engine/Rendering.h"

#include <algorithm>

#include "engine/Engine.h"

namespace cs {

const ShaderValue* Material::property(std::string_view key) const {
    auto it = properties.find(key);
    return it == properties.end() ? nullptr : &it->second;
}

// Builds a std::string key only when the property is absent; a new one starts as the float 0 until
// the caller assigns it. The reference stays valid as others are added, since map nodes do not
// move.
ShaderValue& Material::slot(std::string_view key) {
    auto it = properties.find(key);
    if (it == properties.end()) {
        it = properties.emplace(std::string(key), ShaderValue{}).first;
    }
    return it->second;
}

void Material::SetTexture(std::string_view key, std::string_view texture) {
    ShaderValue& value = slot(key);
    if (auto* current = std::get_if<std::string>(&value)) {
        current->assign(texture);
    } else {
        value = std::string(texture);
    }
}

void Material::SetTexture(std::string_view key, const RenderTexture& texture) {
    SetTexture(key, std::string_view(texture.name));
}

Material* MeshRenderer::materialAt(int slot) const {
    if (slot == 0) {
        return material.get();
    }
    // Slot 1 is extraMaterials[0], so with two extras slot 2 is the last valid one and slot 3
    // gives nullptr.
    if (slot < 0 || static_cast<std::size_t>(slot) > extraMaterials.size()) {
        return nullptr;
    }
    return extraMaterials[static_cast<std::size_t>(slot) - 1].get();
}

Material& MeshRenderer::addMaterial() {
    return *extraMaterials.emplace_back(std::make_shared<Material>());
}

Mat4 Camera::worldToCameraMatrix() const {
    // Flip z so the camera's forward (+z) becomes view space's -z.
    return Mat4::scale({1, 1, -1}) * transform().worldToLocal();
}

void Camera::OnEnable() {
    engine().rendering().addCamera(*this);
}
void Camera::OnDisable() {
    engine().rendering().removeCamera(*this);
}

// Depth is read only at this insertion, so a depth changed later affects the order once the camera
// is disabled and enabled again.
void RenderingSystem::addCamera(Camera& camera) {
    // Kept in depth order; equal depths keep the order they were enabled in.
    auto at = std::upper_bound(cameras_.begin(), cameras_.end(), camera.depth,
                               [](int depth, const Camera* c) { return depth < c->depth; });
    cameras_.insert(at, &camera);
}

void RenderingSystem::removeCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

RenderTexture& RenderingSystem::GetTemporary(int width, int height, int depthBits,
                                             RenderTextureFormat format) {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        const RenderTexture& t = *pool_[i];
        if (!used_[i] && t.width == width && t.height == height && t.depthBits == depthBits &&
            t.format == format) {
            used_[i] = true;
            ++inUse_;
            return *pool_[i];
        }
    }
    // Each texture has its own allocation, so references lent earlier survive the growth of pool_.
    // used_ must grow in step, because both share one index.
    pool_.push_back(std::make_unique<RenderTexture>(RenderTexture{
        width, height, "temporary" + std::to_string(pool_.size()), depthBits, format}));
    used_.push_back(true);
    ++inUse_;
    return *pool_.back();
}

void RenderingSystem::ReleaseTemporary(RenderTexture& texture) {
    for (std::size_t i = 0; i < pool_.size(); ++i) {
        // A texture from outside the pool, or one already released, matches nothing here, so
        // inUse_ drops once per loan.
        if (pool_[i].get() == &texture && used_[i]) {
            used_[i] = false;
            --inUse_;
        }
    }
}

void RenderingSystem::Blit(const RenderTexture& source, RenderTexture& destination,
                           const Material* material, int pass) {
    // Only addresses are stored: the textures and the material must live as long as the entry is
    // read.
    blits_.push_back({&source, &destination, material, pass});
}

void RenderingSystem::SetGlobalTexture(std::string_view property, std::string_view texture) {
    auto it = globalTextures_.find(property);
    if (it == globalTextures_.end()) {
        globalTextures_.emplace(std::string(property), std::string(texture));
    } else {
        it->second.assign(texture);
    }
}

const std::string* RenderingSystem::globalTexture(std::string_view property) const {
    auto it = globalTextures_.find(property);
    return it == globalTextures_.end() ? nullptr : &it->second;
}

void RenderingSystem::render() {
    ++framesRendered;
    blits_.clear();
    for (std::size_t c = 0; c < cameras_.size(); ++c) {
        GameObject& object = cameras_[c]->gameObject();
        for (std::size_t i = 0; i < object.components().size(); ++i) {
            Component& component = *object.components()[i];
            if (!component.hasRenderImageHook() || !component.isActiveAndEnabled() ||
                component.destroyPending()) {
                continue;
            }
            RenderTexture& source = GetTemporary(screenWidth, screenHeight);
            // The first loan is already marked used, so this call cannot return the same texture
            // as source.
            RenderTexture& destination = GetTemporary(screenWidth, screenHeight);
            component.OnRenderImage(source, destination);
            ReleaseTemporary(source);
            ReleaseTemporary(destination);
        }
    }
}

}  // namespace cs
