#include "app/desktop/render/MeshShapes.h"

#include <array>

namespace cs {

namespace {

struct CubeFace {
    Vec3 normal, u, v;
};

constexpr std::array<CubeFace, 6> kFaces{{
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
}};

void pushCorner(std::vector<float>& out, const CubeFace& face, float su, float sv) {
    const Vec3 p = face.normal * 0.5f + face.u * (su * 0.5f) + face.v * (sv * 0.5f);
    out.insert(out.end(), {p.x, p.y, p.z, face.normal.x, face.normal.y, face.normal.z});
}

ShapePart part(Vec3 centre, Vec3 size, PartPaint paint) {
    return {Mat4::trs(centre, Quat::identity(), size), paint};
}

// The nitro flame: a cone of small cubes streaming back from the car's tail (the object sits
// at the tail, -z is away from the car), shrinking as they go.
std::vector<ShapePart> flameParts() {
    std::vector<ShapePart> parts;
    constexpr int kPuffs = 6;
    for (int i = 0; i < kPuffs; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kPuffs - 1);
        const float size = 0.55f - 0.35f * t;
        const float side = (i % 2 == 0 ? 0.18f : -0.18f) * t;
        parts.push_back(
            part({side, 0.1f * t, -0.3f - 1.6f * t}, {size, size, size}, PartPaint::Material));
    }
    return parts;
}

}  // namespace

std::vector<float> unitCubeVertices() {
    std::vector<float> out;
    for (const CubeFace& face : kFaces) {
        pushCorner(out, face, -1, -1);
        pushCorner(out, face, 1, -1);
        pushCorner(out, face, 1, 1);
        pushCorner(out, face, -1, -1);
        pushCorner(out, face, 1, 1);
        pushCorner(out, face, -1, 1);
    }
    return out;
}

const std::vector<ShapePart>& shapeOf(std::string_view mesh) {
    static const std::vector<ShapePart> kBox{part({}, {1, 1, 1}, PartPaint::Material)};
    // A car is drawn as its triangle model (CarModelDraws), not as cubes.
    static const std::vector<ShapePart> kCar;
    static const std::vector<ShapePart> kTurntable{
        part({0, -0.76f, 0}, {7.0f, 0.12f, 7.0f}, PartPaint::Material)};
    // A sprite is a thin square card facing along z.
    static const std::vector<ShapePart> kSprite{part({}, {2.4f, 2.4f, 0.05f}, PartPaint::Material)};
    static const std::vector<ShapePart> kFlame = flameParts();
    if (mesh == "car") {
        return kCar;
    }
    if (mesh == "turntable") {
        return kTurntable;
    }
    if (mesh == "sprite") {
        return kSprite;
    }
    if (mesh == "particles") {
        return kFlame;
    }
    return kBox;
}

}  // namespace cs
