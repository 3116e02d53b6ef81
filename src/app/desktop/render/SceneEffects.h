#pragma once

#include <span>
#include <vector>

#include "app/desktop/render/CameraShake.h"
#include "app/desktop/render/CarWatch.h"
#include "app/desktop/render/EffectPools.h"
#include "app/desktop/render/EffectQuads.h"
#include "app/desktop/render/SkidMarks.h"
#include "app/desktop/render/SpeedLines.h"
#include "engine/Object.h"

namespace cs {

class Engine;
class GamePlayController;
class MeshRenderer;

// The window's scene effects: the particles, skid marks, speed lines, shake and flashes of the
// player's car, confetti at a finish and the gift box's glow and beam. They follow what the
// game does and never change it: they read the scene, and their dice are their own.
class SceneEffects {
  public:
    // How the frame is seen: the billboards face the camera.
    struct Eye {
        Vec3 position, right, up;
        float aspect = 1;
        bool driving = true;  // a driving camera's view: the speed lines show
    };

    SceneEffects();

    // Moves the effects on by the frame's game time and throws what the scene does now.
    void update(Engine& engine, std::span<MeshRenderer* const> renderers,
                std::span<const CubeInstance> solids, float share);
    // The frame's quads, built and sent once, then drawn in their places.
    void build(const Eye& eye);
    void drawOnGround(const Mat4& viewProjection) const;
    void drawInAir(const Mat4& viewProjection) const;
    void drawOnScreen() const;

    Mat4 shake() const { return shake_.nudge(); }
    // Whether a renderer is drawn by the effects instead of as cubes.
    static bool drawsItself(const MeshRenderer& renderer);

    const EffectPools& pools() const { return pools_; }
    const SkidMarks& skids() const { return skids_; }

  private:
    void scan(std::span<MeshRenderer* const> renderers);
    void watchRace(Engine& engine, const RaycastCar* car);
    void addParticles(const ParticlePool& pool, const Eye& eye);
    void addStreaks(const ParticlePool& pool, const Eye& eye);
    void addGifts(const Eye& eye);

    EffectPools pools_;
    SkidMarks skids_;
    CameraShake shake_;
    SpeedLines lines_;
    CarWatch watch_;
    EffectQuads quads_;
    float flash_ = 0;
    float time_ = 0;
    double lastTime_ = 0;
    std::vector<Mat4> earth_, tails_, gifts_;
    Ref<GamePlayController> race_;
    const RaycastCar* raceCar_ = nullptr;
    bool won_ = false, failed_ = false;
    float confettiLeft_ = 0;  // seconds of the finish's confetti still to throw
    Vec3 confettiAt_;
    struct Groups {
        EffectQuads::Group ground, smoke, cards, glow, streaks, screen, flash;
    } groups_;
};

}  // namespace cs
