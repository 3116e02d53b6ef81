#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace cs {

struct RenderTexture;
struct TriangleMesh;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

using ShaderValue = std::variant<float, Vec4, Mat4, std::string>;

// A material: colour, texture offset, a shader with passes, and named shader properties.
struct Material {
    std::string name;
    std::string shader;
    int passCount = 1;
    Color color;
    Vec2 mainTextureOffset;
    std::map<std::string, ShaderValue, std::less<>> properties;

    // Setting a property the material already has allocates nothing.
    void SetFloat(std::string_view key, float v) { slot(key) = v; }
    void SetVector(std::string_view key, Vec4 v) { slot(key) = v; }
    void SetMatrix(std::string_view key, const Mat4& m) { slot(key) = m; }
    void SetTexture(std::string_view key, std::string_view texture);
    void SetTexture(std::string_view key, const RenderTexture& texture);
    const ShaderValue* property(std::string_view key) const;

  private:
    ShaderValue& slot(std::string_view key);
};

enum class RenderTextureFormat { ARGB32, ARGBHalf, RGB565 };

// An off-screen image a camera's post-render hook reads and writes.
struct RenderTexture {
    int width = 0;
    int height = 0;
    std::string name;
    int depthBits = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;
};

// One full-screen draw: `source` into `destination` through a material's pass, or a plain copy
// when there is no material. A renderer draws it when it is asked for; headless runs keep it.
struct BlitCall {
    const RenderTexture* source = nullptr;
    const RenderTexture* destination = nullptr;
    const Material* material = nullptr;
    int pass = -1;
};

// Draws a mesh with its materials, one per slot of the mesh; the desktop renderer reads these.
// Slot 0 is `material`; a mesh painted in parts has its further slots in `extraMaterials`.
// With `triangles` set it draws those in their own colours instead of the named `mesh`.
class MeshRenderer : public Behaviour<MeshRenderer> {
  public:
    using Behaviour::Behaviour;
    std::string mesh = "box";
    int model = 0;  // which of the named mesh's models: a car's index
    std::shared_ptr<const TriangleMesh> triangles;
    std::shared_ptr<Material> material = std::make_shared<Material>();
    std::vector<std::shared_ptr<Material>> extraMaterials;  // slot 1 first

    std::size_t materialCount() const { return 1 + extraMaterials.size(); }
    // The material of a slot; nullptr for a slot this renderer does not have.
    Material* materialAt(int slot) const;
    // A new slot, the last one, with its own material.
    Material& addMaterial();
};

// A sun shining along its object's forward (+z) everywhere, or a lamp at its object that
// reaches `range` units.
enum class LightType { Directional, Point };

class Light : public Behaviour<Light> {
  public:
    using Behaviour::Behaviour;
    LightType type = LightType::Point;
    Color color;
    float intensity = 1.0f;
    float range = 10.0f;
};

class Camera : public Behaviour<Camera> {
  public:
    using Behaviour::Behaviour;
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int depth = 0;

    Mat4 projectionMatrix(float aspect) const {
        return Mat4::perspective(fieldOfView, aspect, nearClip, farClip);
    }
    // The camera looks along its local +z; view space looks along -z, as graphics APIs expect.
    Mat4 worldToCameraMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

// The renderer's global state: screen size, the scene's sky, quality, temporary targets.
class RenderingSystem {
  public:
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::shared_ptr<Material> skybox;
    int qualityLevel = 3;
    // The level a first run starts at: what the renderer can draw within a frame's budget.
    int firstRunQualityLevel = 3;
    std::uint64_t framesRendered = 0;

    static constexpr std::string_view whiteTexture = "white";

    RenderTexture& GetTemporary(int width, int height, int depthBits = 0,
                                RenderTextureFormat format = RenderTextureFormat::ARGB32);
    void ReleaseTemporary(RenderTexture& texture);
    std::size_t temporaryCount() const { return inUse_; }
    // Draws `source` into `destination` with `pass` of `material` (a copy without one).
    void Blit(const RenderTexture& source, RenderTexture& destination,
              const Material* material = nullptr, int pass = -1);
    // This frame's draws, in order; the list starts empty at each render.
    const std::vector<BlitCall>& blits() const { return blits_; }
    // Textures every material's shader sees, by property name.
    void SetGlobalTexture(std::string_view property, std::string_view texture);
    const std::string* globalTexture(std::string_view property) const;
    // Runs every enabled camera's post-render hooks (in camera depth order).
    void render();
    void addCamera(Camera& camera);
    void removeCamera(Camera& camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

  private:
    std::vector<Camera*> cameras_;
    std::vector<std::unique_ptr<RenderTexture>> pool_;
    std::vector<bool> used_;
    std::size_t inUse_ = 0;
    std::vector<BlitCall> blits_;
    std::map<std::string, std::string, std::less<>> globalTextures_;
};

}  // namespace cs
