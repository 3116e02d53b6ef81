/*
 * Breaks mesh renderers into cubes and sorts them for drawing. Each part of a shape gets its world
 * placement, its paint and its depth from the eye, then goes to the solid, mirrored or see-through
 * list. A frame clears the lists, adds its renderers with one view, and sorts last, because
 * sorting relies on the depths that adding worked out.
 */
#include "app/desktop/render/CubeDrawList.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/render/MeshShapes.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"

namespace cs {

namespace {

constexpr Color kGlass{0.12f, 0.16f, 0.22f, 1};
constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
constexpr Color kHeadlight{1.0f, 0.95f, 0.75f, 1};
constexpr float kDegrees = 180.0f / 3.14159265f;

Color fixedPaintOf(PartPaint paint, const Material& material) {
    switch (paint) {
        case PartPaint::Glass:
            return kGlass;
        case PartPaint::Tyre:
            return kTyre;
        case PartPaint::Light:
            return kHeadlight;
        case PartPaint::Material:
            break;
    }
    return material.color;
}

// A see-through material (a ghost car) makes every part of its shape see-through.
Color paintOf(PartPaint paint, const Material& material) {
    Color colour = fixedPaintOf(paint, material);
    // The lower alpha wins: glass, at 1, on a material of 0.4 comes out at 0.4.
    colour.a = std::min(colour.a, material.color.a);
    return colour;
}

Vec3 column(const Mat4& m, int c) {
    return {m.m[static_cast<std::size_t>(4 * c)], m.m[static_cast<std::size_t>(4 * c + 1)],
            m.m[static_cast<std::size_t>(4 * c + 2)]};
}

// Every `stride`-th puff of a particle mesh is drawn; the others are left out.
int strideOf(float share) {
    // A share of 0.5 gives a stride of 2, and 0.3 rounds 3.33 to 3. The floor of 0.01 avoids
    // dividing by zero and caps the stride at 100.
    return share >= 1.0f
               ? 1
               : std::max(1, static_cast<int>(std::lround(1.0f / std::max(share, 0.01f))));
}

// The first three columns are the cube's edges in the world, so this is half the diagonal of a box
// with square corners: about 0.87 for edges of length 1.
float radiusOf(const Mat4& model) {
    const Vec3 a = column(model, 0);
    const Vec3 b = column(model, 1);
    const Vec3 c = column(model, 2);
    return 0.5f * std::sqrt(dot(a, a) + dot(b, b) + dot(c, c));
}

CubeInstance instanceOf(const Mat4& model, Color colour, const DrawView& view) {
    CubeInstance cube{};
    cube.model = model.m;
    cube.colour = {colour.r, colour.g, colour.b, colour.a};
    const Vec3 centre = column(model, 3);
    cube.lamps =
        view.lamps != nullptr && lampsReach(*view.lamps, centre, radiusOf(model)) ? 1.0f : 0.0f;
    // Signed distance along the view, negative behind the eye.
    cube.depth = dot(centre - view.eye, view.forward);
    // This triple product is the determinant of the axes. A scale of (-1, 1, 1) gives -1 and
    // counts as mirrored; two negative scales cancel out and do not.
    cube.mirrored =
        dot(column(model, 0), cross(column(model, 1), column(model, 2))) < 0.0f ? 1.0f : 0.0f;
    return cube;
}

bool tooSmall(const Mat4& model, const DrawView& view) {
    const float distance = (column(model, 3) - view.eye).length();
    // Multiplying instead of dividing copes with an eye at the cube's centre: the distance is 0,
    // so nothing is dropped. With a smallest size of 0.01, a cube 100 units off needs a radius of
    // at least 1.
    return radiusOf(model) < view.smallestSize * distance;
}

}  // namespace

bool isPlayers(const MeshRenderer& renderer) {
    for (const GameObject* object = &renderer.gameObject(); object != nullptr;
         object = object->parent()) {
        if (object->compareTag("Player")) {
            return true;
        }
    }
    return false;
}

void CubeDrawList::clear() {
    solid_.clear();
    mirrored_.clear();
    seeThrough_.clear();
    cars_.clear();
}

void CubeDrawList::add(const MeshRenderer& renderer, const DrawView& view) {
    Mat4 model = renderer.transform().localToWorld();
    if (view.coinTurn != 0.0f && renderer.gameObject().compareTag("Coins")) {
        // Multiplied on the right, so the turn happens in the coin's own space, before it is
        // placed in the world.
        model = model * Mat4::rotation(Quat::axisAngle({0, 1, 0}, view.coinTurn * kDegrees));
    }
    const bool car = renderer.mesh == "car";
    // A see-through car is still drawn, but gets no entry among the cars.
    if (car && renderer.material->color.a >= 1.0f) {
        cars_.push_back(model);
    }
    const float mask = view.maskPlayer && isPlayers(renderer) ? 0.0f : 1.0f;
    const int stride = renderer.mesh == "particles" ? strideOf(view.particleShare) : 1;
    const std::vector<ShapePart>& parts = shapeOf(renderer.mesh);
    for (std::size_t i = 0; i < parts.size(); i += static_cast<std::size_t>(stride)) {
        const Mat4 placed = model * parts[i].placement;
        Color colour = paintOf(parts[i].paint, *renderer.material);
        const bool seeThrough = colour.a < 1.0f;
        if (!car && !seeThrough && tooSmall(placed, view)) {
            continue;
        }
        // The paint's alpha has already chosen the list by now, so on a solid part it can give way
        // to the mask.
        if (!seeThrough) {
            colour.a = mask;
        }
        CubeInstance cube = instanceOf(placed, colour, view);
        cube.car = car ? 1.0f : 0.0f;
        // Tested before mirroring, so mirrored see-through cubes share this list; a list of their
        // own would break the back-to-front order.
        if (seeThrough) {
            seeThrough_.push_back(cube);
        } else {
            (cube.mirrored != 0.0f ? mirrored_ : solid_).push_back(cube);
        }
    }
}

void CubeDrawList::sort() {
    // Near cubes first lets the depth test reject what they hide. See-through cubes need the
    // reverse, as each blends over what is already behind it.
    const auto nearFirst = [](const CubeInstance& a, const CubeInstance& b) {
        return a.depth < b.depth;
    };
    std::sort(solid_.begin(), solid_.end(), nearFirst);
    std::sort(mirrored_.begin(), mirrored_.end(), nearFirst);
    std::sort(seeThrough_.begin(), seeThrough_.end(),
              [](const CubeInstance& a, const CubeInstance& b) { return a.depth > b.depth; });
}

}  // namespace cs
