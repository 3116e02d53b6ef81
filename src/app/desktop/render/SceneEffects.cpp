/*
 * Keeps the race's particles, skid marks, camera shake, speed lines and screen flash in step with
 * game time, and turns them into quads. update comes first for a picture: it scans the scene for
 * marks, advances the effects and reacts to race events. build then refills the one shared quad
 * buffer for a given eye, recording a range for each group, and the draw methods only replay those
 * ranges. They therefore need a build before them, and show the state of the last one.
 */
#include "app/desktop/render/SceneEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "race/GamePlayController.h"
#include "vehicle/RaycastCar.h"

namespace cs {

namespace {

constexpr std::size_t kQuads = 3000;
// Further objects of a kind are ignored once its list is full.
constexpr std::size_t kMarks = 16;  // of each kind of scene object the effects look for
constexpr float kConfettiSeconds = 1.6f;
constexpr double kLongestGap = 2.0;    // seconds between pictures the effects follow
constexpr float kLongestStep = 0.04f;  // of a particle's flight at a time
constexpr float kBeamHeight = 70.0f;
constexpr Color kGiftGlow{1.0f, 0.8f, 0.3f, 1};

Vec3 column(const Mat4& m, int c) {
    return {m.at(0, c), m.at(1, c), m.at(2, c)};
}

const RaycastCar* playersCar(Engine& engine) {
    GameObject* player = engine.scenes().findWithTag("Player");
    return player != nullptr ? player->GetComponent<RaycastCar>() : nullptr;
}

// No car, or a car without a Rigidbody, counts as standing still.
Vec3 velocityOf(const RaycastCar* car) {
    const auto* body = car != nullptr ? car->gameObject().GetComponent<Rigidbody>() : nullptr;
    return body != nullptr ? body->velocity : Vec3{};
}

}  // namespace

// lines_ is built from pools_.random, so pools_ has to be declared before it.
SceneEffects::SceneEffects() : lines_(pools_.random), quads_(kQuads) {
    for (std::vector<Mat4>* marks : {&earth_, &tails_, &gifts_}) {
        marks->reserve(kMarks);
    }
}

bool SceneEffects::drawsItself(const MeshRenderer& renderer) {
    return renderer.mesh == "particles";
}

void SceneEffects::update(Engine& engine, std::span<MeshRenderer* const> renderers,
                          std::span<const CubeInstance> solids, float share) {
    // The game time since the last picture: the window may run several frames a picture.
    const double now = engine.time().time();
    // A clock that has gone back gives 0 and is treated like a pause; a gap longer than 2 seconds
    // counts as 2.
    const float dt = static_cast<float>(std::clamp(now - lastTime_, 0.0, kLongestGap));
    lastTime_ = now;
    pools_.share = share;
    // Done before the pause check, so the marks follow the scene even while the effects hold
    // still.
    scan(renderers);
    if (dt <= 0.0f) {
        return;  // paused: everything holds still
    }
    time_ += dt;
    // Long gaps are flown in short pieces: 0.1 seconds becomes steps of 0.04, 0.04 and 0.02.
    for (float left = dt; left > 0.0f; left -= kLongestStep) {
        pools_.step(std::min(left, kLongestStep));
    }
    skids_.step(dt);
    const RaycastCar* car = playersCar(engine);
    watch_.watch({car, earth_, tails_, solids}, dt, {pools_, skids_, shake_, flash_});
    watchRace(engine, car);
    if (confettiLeft_ > 0.0f) {
        confettiLeft_ -= dt;
        // The amount asked for follows dt, so the total does not depend on the picture rate: about
        // 420 * 1.6 = 672 for one win.
        pools_.confettiAt(confettiAt_, 420.0f * dt);
    }
    shake_.step(dt, pools_.random);
    lines_.step(dt, velocityOf(car).length(), pools_.random);
    // A crash's flash of 0.6 is gone after about 0.27 seconds.
    flash_ = std::max(0.0f, flash_ - 2.2f * dt);
}

void SceneEffects::scan(std::span<MeshRenderer* const> renderers) {
    earth_.clear();
    tails_.clear();
    gifts_.clear();
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->enabled()) {
            continue;
        }
        const GameObject& object = renderer->gameObject();
        // The first match wins: a particle mesh counts as a tail even if it is tagged Gift or
        // named Ground.
        std::vector<Mat4>* marks = drawsItself(*renderer)      ? &tails_
                                   : object.compareTag("Gift") ? &gifts_
                                   : object.name() == "Ground" ? &earth_
                                                               : nullptr;
        if (marks != nullptr && marks->size() < kMarks) {
            marks->push_back(renderer->transform().localToWorld());
        }
    }
}

// A finish throws confetti over the car; a crash into a crash zone a burst and a flash.
void SceneEffects::watchRace(Engine& engine, const RaycastCar* car) {
    // The controller is looked up only when the car changes. Its present win and fail flags are
    // taken as already seen, so a race that is over by then sets off nothing, and the old car's
    // marks and particles are dropped.
    if (car != raceCar_) {
        raceCar_ = car;
        race_ = car != nullptr ? engine.scenes().findObjectOfType<GamePlayController>() : nullptr;
        won_ = race_ && race_->isWin;
        failed_ = race_ && race_->isFailed;
        skids_.clear();
        pools_.clear();
    }
    if (!race_ || car == nullptr) {
        return;
    }
    const Vec3 at = car->transform().position();
    // Fires only on the change from not won to won. The flags saved at the end of this method keep
    // it from repeating in the next picture.
    if (race_->isWin && !won_) {
        confettiLeft_ = kConfettiSeconds;
        confettiAt_ = at + Vec3{0, 3.5f, 0};
    }
    if (race_->isFailed && !failed_) {
        const Vec3 velocity = velocityOf(car);
        pools_.debrisAt(at, velocity, 40);
        pools_.sparksAt(at, velocity, 50);
        shake_.kick(1.0f);
        flash_ = std::max(flash_, 0.6f);
    }
    won_ = race_->isWin;
    failed_ = race_->isFailed;
}

// Every group is opened and closed even when it stays empty, so no range is left over from the
// last picture. The upload has to follow the last group.
void SceneEffects::build(const Eye& eye) {
    quads_.clear();
    quads_.begin(EffectQuads::Shape::Band, EffectQuads::Blend::Alpha);
    skids_.addTo(quads_);
    groups_.ground = quads_.end();
    quads_.begin(EffectQuads::Shape::Puff, EffectQuads::Blend::Alpha);
    addParticles(pools_.dust, eye);
    addParticles(pools_.smoke, eye);
    groups_.smoke = quads_.end();
    quads_.begin(EffectQuads::Shape::Card, EffectQuads::Blend::Alpha);
    addParticles(pools_.debris, eye);
    addParticles(pools_.confetti, eye);
    groups_.cards = quads_.end();
    quads_.begin(EffectQuads::Shape::Puff, EffectQuads::Blend::Additive);
    addParticles(pools_.flame, eye);
    addGifts(eye);
    groups_.glow = quads_.end();
    quads_.begin(EffectQuads::Shape::Streak, EffectQuads::Blend::Additive);
    addStreaks(pools_.sparks, eye);
    groups_.streaks = quads_.end();
    quads_.begin(EffectQuads::Shape::Streak, EffectQuads::Blend::Additive);
    if (eye.driving) {
        lines_.addTo(quads_, eye.aspect);
    }
    groups_.screen = quads_.end();
    quads_.begin(EffectQuads::Shape::Card, EffectQuads::Blend::Alpha);
    if (flash_ > 0.0f) {
        // Drawn with the identity matrix: half sides of 1 around the origin reach from -1 to 1 and
        // fill the screen.
        quads_.add({}, {1, 0, 0}, {0, 1, 0}, {1, 0.97f, 0.9f, flash_});
    }
    groups_.flash = quads_.end();
    quads_.upload();
}

// Each turned about the view by its angle; a card flutters, narrowing as it tumbles.
void SceneEffects::addParticles(const ParticlePool& pool, const Eye& eye) {
    for (const Particle& p : pool.live()) {
        const float size = sizeAtAge(p);
        const float c = std::cos(p.angle);
        const float s = std::sin(p.angle);
        // Only spinning particles flutter. Their height swings between a quarter and the whole, at
        // 1.7 times the turning angle.
        const float flutter =
            p.spin != 0.0f ? 0.25f + 0.75f * std::abs(std::cos(1.7f * p.angle)) : 1.0f;
        const Vec3 u = (eye.right * c + eye.up * s) * size;
        const Vec3 v = (eye.up * c - eye.right * s) * (size * flutter);
        quads_.add(p.position, u, v, colourAtAge(p));
    }
}

// Stretched back along their flight, as a bright spark looks.
void SceneEffects::addStreaks(const ParticlePool& pool, const Eye& eye) {
    for (const Particle& p : pool.live()) {
        // The length of 0.025 seconds of flight: a spark at 20 units a second is 0.5 long. The
        // quad's centre sits half of that behind the particle, which leaves the particle at its
        // front end.
        const Vec3 along = p.velocity * 0.025f;
        // Perpendicular to both the flight and the line of sight, so the streak turns its broad
        // side to the eye. A spark that is still or flies straight along that line gives almost no
        // cross product, and takes the eye's up instead.
        Vec3 across = cross(along, p.position - eye.position);
        const float length = across.length();
        across = length > 1e-5f ? across * (p.size / length) : eye.up * p.size;
        quads_.add(p.position - along * 0.5f, along * 0.5f, across, colourAtAge(p));
    }
}

// A gift box glows, and a beam of light stands over it, to be seen from across the city.
void SceneEffects::addGifts(const Eye& eye) {
    // Swings between 0.5 and 1, about once every 1.6 seconds.
    const float pulse = 0.75f + 0.25f * std::sin(time_ * 4.0f);
    for (const Mat4& gift : gifts_) {
        const Vec3 at = column(gift, 3);
        const float size = column(gift, 1).length();
        quads_.add(at, eye.right * (2.0f * size * pulse), eye.up * (2.0f * size * pulse),
                   {kGiftGlow.r, kGiftGlow.g, kGiftGlow.b, 0.55f});
        // With the height removed, the beam turns only about the vertical and stays upright. The
        // lower limit on the distance avoids a division by zero when the eye is right above or
        // below the gift.
        Vec3 toEye = eye.position - at;
        toEye.y = 0;
        const float distance = std::max(toEye.length(), 1e-3f);
        const Vec3 side = Vec3{-toEye.z, 0, toEye.x} * (0.6f * size / distance);
        const Vec3 top = at + Vec3{0, kBeamHeight, 0};
        const Color foot{kGiftGlow.r, kGiftGlow.g, kGiftGlow.b, 0.8f * pulse};
        const Color tip{kGiftGlow.r, kGiftGlow.g, kGiftGlow.b, 0.0f};
        // The colours go corner by corner with the positions, so the beam fades from its foot to
        // nothing at the top.
        quads_.addCorners({at - side, top - side, top + side, at + side}, {foot, tip, tip, foot});
    }
}

void SceneEffects::drawOnGround(const Mat4& viewProjection) const {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the marks slightly towards the eye in depth, so they are not lost in the ground they
    // lie on. It is switched off again so that later draws are not shifted.
    glPolygonOffset(-2.0f, -2.0f);
    quads_.draw(groups_.ground, viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The alpha-blended groups go first: smoke drawn after the additive glow and sparks would dim
// them.
void SceneEffects::drawInAir(const Mat4& viewProjection) const {
    quads_.draw(groups_.smoke, viewProjection);
    quads_.draw(groups_.cards, viewProjection);
    quads_.draw(groups_.glow, viewProjection);
    quads_.draw(groups_.streaks, viewProjection);
}

void SceneEffects::drawOnScreen() const {
    // These quads are already in screen space and must not be hidden by the world's depth. The
    // test is on after this call, whatever it was before.
    glDisable(GL_DEPTH_TEST);
    const Mat4 identity = Mat4::identity();
    quads_.draw(groups_.screen, identity);
    quads_.draw(groups_.flash, identity);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace cs
