#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/desktop/render/GlProgram.h"
#include "engine/Math.h"
#include "vehicle/CarModelMesh.h"

namespace cs {

class MeshRenderer;
class TriangleMeshDraws;

// The cars of the frame as their triangle models: the body of the renderer's car (its `model`)
// in the renderer's paint, with the lamps lit (the tail lights brighter while braking, the
// headlights at night), and four wheels, at the physics' wheel poses on a simulated car or
// standing at rest under a display model. The models are built once; the frame's list keeps
// its room.
class CarModelDraws {
  public:
    CarModelDraws();

    void clear();
    void add(const MeshRenderer& renderer, bool sharp, bool night);
    bool empty() const { return cars_.empty(); }
    // With the world's triangle program in use (or the shadow map's).
    void draw(const GlProgram& program, TriangleMeshDraws& meshes) const;

  private:
    struct Car {
        int model = 0;
        Mat4 body;
        std::array<Mat4, 4> wheels;
        std::array<float, 3 * kCarPaintCount> colours{};
        std::array<float, kCarPaintCount> glow{};
        float mask = 1;  // written into the blur's mask: 0 leaves the car sharp
    };

    std::array<std::shared_ptr<const TriangleMesh>, kCarModelCount> bodies_;
    std::shared_ptr<const TriangleMesh> wheel_;
    std::vector<Car> cars_;
};

}  // namespace cs
