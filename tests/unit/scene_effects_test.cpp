/*
 * Steps an engine at a fixed frame rate and compares what the scene effects leave behind with
 * values worked out by hand: blits and material properties, a light's intensity, a texture's
 * offset, an object's turn or position. Most tests go through openScene, which registers a small
 * scene, loads it and steps twice, so the effects have had their first Update before a test starts
 * counting frames. The last two tests load the game's own scenes and look for the effects there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Engine.h"
#include "engine/Rendering.h"
#include "engine/Scene.h"
#include "race/FastMotionBlur.h"
#include "race/LightBehaviorAuto.h"
#include "race/Runner.h"
#include "race/SceneRotators.h"
#include "race/ScrollTexture.h"
#include "scenes/Scenes.h"
#include "support/ShippedLevels.h"

namespace cs {
namespace {

// 64 frames a second: every frame time and clock reading is exact in binary.
constexpr double kFps = 64.0;
// The length of a frame in seconds, 0.015625, matching kFps.
constexpr float kFrame = 1.0f / 64.0f;

Engine makeEngine() {
    EngineOptions options;
    options.framesPerSecond = kFps;
    return Engine(std::move(options));
}

// Registers `build` as the only scene, loads it and runs the frame of its Start.
void openScene(Engine& engine, std::function<void(Scene&)> build) {
    engine.scenes().registerScene("Effects", std::move(build));
    engine.scenes().LoadScene("Effects");
    engine.step();
    engine.step();
}

void steps(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.step();
    }
}

void expectNear(const Mat4& actual, const Mat4& expected, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
    }
}

// An unset property reads as identity, so a test that expects the zero matrix also proves that the
// effect has set one.
Mat4 reprojection(const Material& material) {
    const ShaderValue* value = material.property(kReprojectionProperty);
    return value != nullptr ? std::get<Mat4>(*value) : Mat4::identity();
}

// A camera with the blur, placed somewhere off the origin and turned.
struct BlurRig {
    explicit BlurRig(int screenWidth = 1920, int screenHeight = 1080, int fastFilter = 4,
                     std::string mask = "") {
        // The size has to be set before the scene opens, since openScene already renders a frame.
        engine.rendering().screenWidth = screenWidth;
        engine.rendering().screenHeight = screenHeight;
        openScene(engine, [&, fastFilter, mask](Scene& scene) {
            camera = &scene.createObject("Camera");
            camera->transform().setLocalPosition({3, 2, -10});
            camera->transform().setLocalRotation(Quat::euler(10, 25, 0));
            camera->AddComponent<Camera>();
            blur = &addFastMotionBlur(*camera, 0.25f);
            // Set while the scene is being built, so the first rendered frame uses these values.
            // The mask replaces the one addFastMotionBlur chose.
            blur->FastFilter = fastFilter;
            blur->mask = mask;
        });
    }
    Mat4 matrix() const { return reprojection(*blur->motionBlurMaterial); }
    // Takes a world point to the screen space of the camera as it stands now; call it before and
    // after a move to get both views.
    Mat4 viewProjection() {
        const Camera& c = *camera->GetComponent<Camera>();
        const float aspect = static_cast<float>(engine.rendering().screenWidth) /
                             static_cast<float>(engine.rendering().screenHeight);
        return c.projectionMatrix(aspect) * c.worldToCameraMatrix();
    }

    Engine engine = makeEngine();
    GameObject* camera = nullptr;
    FastMotionBlur* blur = nullptr;
};

TEST(FastMotionBlur, ReprojectsEachPixelIntoTheFrameBefore) {
    BlurRig rig;
    EXPECT_EQ(rig.blur->currentToPreviousViewProjectionMatrix, Mat4::zero()) << "first frame";

    // The camera has not moved between the two frames, so going back from one to the other changes
    // nothing.
    rig.engine.step();
    expectNear(rig.matrix(), Mat4::identity(), 1e-4f);

    // Has to be taken before the camera moves, as it stands for the former frame.
    const Mat4 before = rig.viewProjection();
    rig.camera->transform().setPosition({4, 2.5f, -9});
    rig.camera->transform().setRotation(Quat::euler(12, 30, 2));
    rig.engine.step();
    const Mat4 after = rig.viewProjection();
    // The effect's matrix should undo the current view and apply the former one. A point that the
    // new view puts at after(world) must therefore land at before(world).
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{5, 1, 20}, Vec3{-3, 4, 8}}) {
        const Vec3 expected = before.transformPoint(world);
        const Vec3 reprojected = rig.matrix().transformPoint(after.transformPoint(world));
        EXPECT_NEAR(reprojected.x, expected.x, 1e-3f);
        EXPECT_NEAR(reprojected.y, expected.y, 1e-3f);
        EXPECT_NEAR(reprojected.z, expected.z, 1e-3f);
    }
}

TEST(FastMotionBlur, TheFirstRenderedFrameHasNoFrameBefore) {
    Engine engine = makeEngine();
    FastMotionBlur* blur = nullptr;
    openScene(engine, [&](Scene& scene) {
        GameObject& camera = scene.createObject("Camera");
        camera.AddComponent<Camera>();
        blur = &addFastMotionBlur(camera, 0.25f);
    });
    EXPECT_EQ(reprojection(*blur->motionBlurMaterial), Mat4::zero());
    // The strength passed in is 0.25, and the material holds what is left of 1: 0.75.
    EXPECT_EQ(std::get<float>(*blur->motionBlurMaterial->property(kDistanceProperty)), 0.75f);
}

// Switches an object on during its Update, once.
class SwitchOn : public Behaviour<SwitchOn> {
  public:
    using Behaviour::Behaviour;
    Ref<GameObject> target;
    void Update() override {
        if (target && !target->activeSelf()) {
            target->SetActive(true);
        }
    }
};

TEST(FastMotionBlur, ACameraSwitchedOnMidFrameBlursFromThatFrame) {
    Engine engine = makeEngine();
    FastMotionBlur* blur = nullptr;
    engine.scenes().registerScene("Effects", [&](Scene& scene) {
        GameObject& camera = scene.createObject("Camera");
        camera.AddComponent<Camera>();
        blur = &addFastMotionBlur(camera, 0.5f);
        // Switched off while the scene is built, so the blur does not start along with the scene;
        // SwitchOn turns the camera on during a later Update.
        camera.SetActive(false);
        scene.createObject("Switch").AddComponent<SwitchOn>().target = &camera;
    });
    engine.scenes().LoadScene("Effects");
    engine.step();
    engine.step();  // the switch's first Update: the camera renders before the blur's Start

    // Confirms the situation under test: the blur has rendered although its Start has not run. The
    // checks below show that the material and mask were ready even so.
    ASSERT_FALSE(blur->started());
    ASSERT_EQ(engine.rendering().blits().size(), 2u);
    EXPECT_EQ(reprojection(*blur->motionBlurMaterial), Mat4::zero());
    EXPECT_NE(engine.rendering().globalTexture(kMaskTexProperty), nullptr);
}

TEST(FastMotionBlur, BlursAtAFractionOfTheScreenThenLaysTheBlurOver) {
    struct Case {
        int width, height, fastFilter;
        int blurWidth, blurHeight;
    };
    // Both sides are divided by fastFilter: 1080x1920 by 4 gives 270x480. With 5000 a whole-number
    // division gives 0, and a side of 1 is expected instead.
    for (const Case& c : {
             Case{1080, 1920, 4, 270, 480}, Case{1920, 1080, 3, 640, 360},
             Case{1920, 1080, 1, 1920, 1080},
             Case{1920, 1080, 0, 1920, 1080},   // no divisor: full size
             Case{1920, 1080, -2, 1920, 1080},  // likewise
             Case{1920, 1080, 5000, 1, 1},      // never smaller than a pixel
         }) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " / " +
                     std::to_string(c.fastFilter));
        BlurRig rig(c.width, c.height, c.fastFilter);
        const RenderingSystem& rendering = rig.engine.rendering();
        const std::vector<BlitCall>& blits = rendering.blits();
        ASSERT_EQ(blits.size(), 2u);
        const Material* material = rig.blur->motionBlurMaterial.get();

        // The first blit runs the blur shader from the full-size picture into the small target.
        const BlitCall& blurPass = blits[0];
        EXPECT_EQ(blurPass.material, material);
        EXPECT_EQ(blurPass.pass, 0);
        EXPECT_EQ(blurPass.source->width, c.width);
        EXPECT_EQ(blurPass.destination->width, c.blurWidth);
        EXPECT_EQ(blurPass.destination->height, c.blurHeight);
        // The target receives a flat picture, so it carries no depth buffer, but it keeps the
        // colour format of its source.
        EXPECT_EQ(blurPass.destination->depthBits, 0);
        EXPECT_EQ(blurPass.destination->format, blurPass.source->format);

        // The second blit reads the sharp full-size picture again and gets the blurred one through
        // a material property. It must not write to the blur target, which it is reading from.
        const BlitCall& composite = blits[1];
        EXPECT_EQ(composite.material, material);
        EXPECT_EQ(composite.pass, 1);
        EXPECT_EQ(composite.source, blurPass.source);
        EXPECT_NE(composite.destination, blurPass.destination);
        // The property holds the name of the target, so names are compared here and not pointers.
        EXPECT_EQ(std::get<std::string>(*material->property(kBlurTexProperty)),
                  blurPass.destination->name);
        EXPECT_EQ(rendering.temporaryCount(), 0u) << "every target goes back to the pool";
    }
}

TEST(FastMotionBlur, MasksWithItsTextureOrPlainWhite) {
    BlurRig plain;
    EXPECT_EQ(*plain.engine.rendering().globalTexture(kMaskTexProperty),
              RenderingSystem::whiteTexture);
    BlurRig masked(1920, 1080, 4, "DashboardMask");
    EXPECT_EQ(*masked.engine.rendering().globalTexture(kMaskTexProperty), "DashboardMask");
}

// The game's driving cameras put the blur on with the mask that keeps the player's car sharp.
TEST(FastMotionBlur, TheGamesBlurKeepsThePlayersCarSharp) {
    Engine engine = makeEngine();
    openScene(engine, [](Scene& scene) {
        GameObject& camera = scene.createObject("Camera");
        camera.AddComponent<Camera>();
        // BlurRig would overwrite the mask, so this scene is built by hand to see the one
        // addFastMotionBlur sets.
        addFastMotionBlur(camera, 0.6f);
    });
    const std::string* mask = engine.rendering().globalTexture(kMaskTexProperty);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(*mask, kPlayerCarMask);
}

TEST(FastMotionBlur, WithoutAMaterialThePictureGoesThroughUntouched) {
    BlurRig rig;
    // Removed after a normal first frame. One plain blit must remain, as the picture still has to
    // reach its destination.
    rig.blur->motionBlurMaterial = nullptr;
    rig.engine.step();
    const std::vector<BlitCall>& blits = rig.engine.rendering().blits();
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].material, nullptr);
}

// A light on a curve running t -> t over 0..2, so the curve's argument shows through.
struct LightRig {
    explicit LightRig(float graphScaleY = 1.0f) {
        openScene(engine, [this, graphScaleY](Scene& scene) {
            GameObject& lamp = scene.createObject("Lamp");
            light = &lamp.AddComponent<Light>();
            behaviour = &lamp.AddComponent<LightBehaviorAuto>();
            behaviour->LightCurve = AnimationCurve::Linear(0, 0, 2, 2);
            // Serves both as the loop's length in seconds and as the divisor of the time: after 1
            // second the curve is read at 1 / 2 = 0.5.
            behaviour->GraphScaleX = 2.0f;
            behaviour->GraphScaleY = graphScaleY;
        });
    }
    Engine engine = makeEngine();
    Light* light = nullptr;
    LightBehaviorAuto* behaviour = nullptr;
};

TEST(LightBehaviorAuto, RestartsItsCurveOnceTheLoopIsOver) {
    LightRig rig;
    // Frame k after the scene woke evaluates the curve at (k / 64) / 2; the first one ran.
    EXPECT_FLOAT_EQ(rig.light->intensity, kFrame / 2);
    // One frame ran in openScene, so 1 + 127 = 128 frames make 2 seconds, and 2 / 2 = 1.
    steps(rig.engine, 127);  // frame 128: exactly the loop's length, not past it
    EXPECT_FLOAT_EQ(rig.light->intensity, 1.0f);
    rig.engine.step();  // frame 129 passes the end: this frame still reads past 1
    // 129 / 128 is about 1.008. The curve's last key lies at 2, so the value is not held at 1 and
    // the overrun shows.
    EXPECT_FLOAT_EQ(rig.light->intensity, 129 * kFrame / 2);
    rig.engine.step();
    EXPECT_FLOAT_EQ(rig.light->intensity, kFrame / 2) << "a new loop";
    // The new loop has had one frame, and 128 more bring it to frame 129 again.
    steps(rig.engine, 128);
    EXPECT_FLOAT_EQ(rig.light->intensity, 129 * kFrame / 2) << "and the next end";
}

TEST(LightBehaviorAuto, DividesByGraphScaleYAndStartsOverWhenEnabled) {
    LightRig rig(4.0f);
    // 1 + 63 frames make a second, so the curve gives 0.5, which GraphScaleY divides by 4 to
    // 0.125.
    steps(rig.engine, 63);  // one second in
    EXPECT_FLOAT_EQ(rig.light->intensity, 0.5f / 4.0f);

    rig.behaviour->setEnabled(false);
    // If the clock merely paused, or ran on while disabled, the value after enabling would not be
    // that of a loop's first frame.
    steps(rig.engine, 10);
    rig.behaviour->setEnabled(true);
    rig.engine.step();
    EXPECT_FLOAT_EQ(rig.light->intensity, kFrame / 2 / 4.0f);
}

TEST(LightBehaviorAuto, LeavesTheLightAloneWithoutALoopLength) {
    for (float graphScaleX : {0.0f, -1.0f}) {
        LightRig rig;
        rig.behaviour->GraphScaleX = graphScaleX;
        // Set after openScene, because the first frame has already written an intensity with the
        // rig's normal loop length.
        rig.light->intensity = 0.6f;
        steps(rig.engine, 3);
        EXPECT_EQ(rig.light->intensity, 0.6f) << graphScaleX;
    }
}

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsPastTheEnds) {
    // The keys are given out of order, so the curve has to sort them by time before it can
    // interpolate.
    const AnimationCurve pulse({{1, 0.2f}, {0, 0.2f}, {0.5f, 1.0f}});
    EXPECT_FLOAT_EQ(pulse.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(-3), 0.2f);
    EXPECT_FLOAT_EQ(pulse.Evaluate(7), 0.2f);
    EXPECT_GT(pulse.Evaluate(0.25f), 0.2f);
    EXPECT_LT(pulse.Evaluate(0.25f), 1.0f);
    // From (0, 1) to (4, 3) the line climbs 0.5 per unit, so at 1 it gives 1.5. A curve without
    // keys gives 0.
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 4, 3).Evaluate(1), 1.5f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

TEST(ScrollTexture, OffsetsFollowGameTime) {
    Engine engine = makeEngine();
    MeshRenderer* renderer = nullptr;
    openScene(engine, [&](Scene& scene) {
        GameObject& belt = scene.createObject("Belt");
        renderer = &belt.AddComponent<MeshRenderer>();
        auto& scroll = belt.AddComponent<ScrollTexture>();
        scroll.m_XValue = 0.5f;
        scroll.m_YValue = -2.0f;
    });
    // The two steps in openScene count towards game time too: 2 + 62 = 64 frames.
    steps(engine, 62);  // one second
    EXPECT_FLOAT_EQ(renderer->material->mainTextureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(renderer->material->mainTextureOffset.y, -2.0f);

    engine.time().setTimeScale(0.0f);
    steps(engine, 20);
    EXPECT_FLOAT_EQ(renderer->material->mainTextureOffset.x, 0.5f) << "paused";
    engine.time().setTimeScale(0.5f);
    // 64 frames at half speed add half a second: 1.5 * 0.5 = 0.75. An offset that followed the
    // frame count would be further on.
    steps(engine, 64);
    EXPECT_FLOAT_EQ(renderer->material->mainTextureOffset.x, 0.75f);
}

// The turn about the object's own vertical axis since `from`, in degrees.
float turnAboutOwnUp(Quat from, Quat to) {
    // The inverse on the left expresses the turn in the object's own axes. A turn about its up
    // axis has no x or z part, and y and w are the sine and cosine of half the angle, hence the
    // factor 2.
    const Quat turn = from.inverse() * to;
    EXPECT_NEAR(turn.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turn.z, 0.0f, 1e-5f);
    return 2.0f * std::atan2(turn.y, turn.w) * 180.0f / 3.14159265f;
}

TEST(Rotators, TurnAboutTheirOwnVerticalAxis) {
    struct Case {
        const char* name;
        bool nos;
        float timeScale;
        int frames;
        float degrees;
    };
    // The nitro turns by game time, 70 degrees a second, so half speed gives 35 and a pause 0. The
    // garage turns by its speed on every frame: 10 * 3 = 30, paused or not.
    for (const Case& c : {
             Case{"nitro, a second", true, 1.0f, 64, 70.0f},
             Case{"nitro, slowed", true, 0.5f, 64, 35.0f},
             Case{"nitro, paused", true, 0.0f, 64, 0.0f},
             Case{"garage, 10 frames", false, 1.0f, 10, 30.0f},
             Case{"garage, paused", false, 0.0f, 10, 30.0f},
         }) {
        SCOPED_TRACE(c.name);
        Engine engine = makeEngine();
        GameObject* object = nullptr;
        openScene(engine, [&](Scene& scene) {
            object = &scene.createObject("Spinner");
            // Tilted, so that the object's own vertical differs from the world's and a turn about
            // the wrong axis would show.
            object->transform().setLocalRotation(Quat::euler(40, 0, 20));
            if (c.nos) {
                object->AddComponent<NosRotator>();
            } else {
                object->AddComponent<GarageRotator>().speed = 3.0f;
            }
        });
        engine.time().setTimeScale(c.timeScale);
        // Read after openScene, whose last frame may already have turned the object.
        const Quat from = object->transform().rotation();
        steps(engine, c.frames);
        EXPECT_NEAR(turnAboutOwnUp(from, object->transform().rotation()), c.degrees, 1e-3f);
    }
}

TEST(Runner, SpeedsUpToAUnitAFrameAlongTheWorldsForward) {
    Engine engine = makeEngine();
    GameObject* object = nullptr;
    Runner* runner = nullptr;
    openScene(engine, [&](Scene& scene) {
        object = &scene.createObject("Runner");
        // A quarter turn points the object's own forward along x, so movement along z shows that
        // the world's forward is used.
        object->transform().setLocalRotation(Quat::euler(0, 90, 0));
        runner = &object->AddComponent<Runner>();
        runner->acceleration = 32.0f;
    });
    // 0.01 + 32 / 64 = 0.51. The position below equals this speed, so the speed grows before the
    // move and is covered in full in one frame, not scaled by the frame's length.
    const float firstSpeed = 0.01f + 32.0f * kFrame;
    EXPECT_FLOAT_EQ(runner->speed, firstSpeed);
    EXPECT_FLOAT_EQ(object->transform().position().z, firstSpeed);
    EXPECT_FLOAT_EQ(object->transform().position().x, 0.0f) << "not its own forward";

    steps(engine, 2);  // 0.51 became 1.01, and there it stays
    // The limit stops further growth but does not clamp: 0.51 is below 1 and still gains 0.5,
    // which ends at 1.01.
    const float top = firstSpeed + 32.0f * kFrame;
    EXPECT_FLOAT_EQ(runner->speed, top);
    const float z = object->transform().position().z;
    steps(engine, 4);
    EXPECT_FLOAT_EQ(runner->speed, top);
    EXPECT_NEAR(object->transform().position().z, z + 4 * top, 1e-4f);
}

TEST(SceneEffectsInTheGame, TheRaceCameraBlursOnceTheIntroHandsOver) {
    Engine engine = makeEngine();
    registerGameScenes(engine.scenes());
    test::linkShippedLevels(engine);
    engine.scenes().LoadScene("LevelsScene");
    steps(engine, 2);
    // Inactive objects are searched as well, since this camera need not be on until the intro
    // hands over.
    GameObject* race = engine.scenes().findIncludingInactive("zephCamera");
    ASSERT_NE(race, nullptr);
    const FastMotionBlur* blur = race->GetComponent<FastMotionBlur>();
    ASSERT_NE(blur, nullptr);
    // Five seconds of game time for the intro to finish.
    steps(engine, 5 * 64);

    // Looks for the composite pass, 1, drawn with this camera's own material, so a blit from
    // elsewhere does not count.
    bool blurred = false;
    for (const BlitCall& blit : engine.rendering().blits()) {
        blurred = blurred || (blit.material == blur->motionBlurMaterial.get() && blit.pass == 1);
    }
    EXPECT_TRUE(blurred);
    GameObject* nitro = engine.scenes().findIncludingInactive("Nitro");
    ASSERT_NE(nitro, nullptr);
    EXPECT_NE(nitro->GetComponent<NosRotator>(), nullptr);
    GameObject* lamp = engine.scenes().findIncludingInactive("FinishLamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_NE(lamp->GetComponent<LightBehaviorAuto>(), nullptr);
}

TEST(SceneEffectsInTheGame, TheGarageTurntableTurns) {
    Engine engine = makeEngine();
    registerGameScenes(engine.scenes());
    test::linkShippedLevels(engine);
    engine.scenes().LoadScene("Main");
    steps(engine, 2);
    GameObject* turntable = engine.scenes().find("Turntable");
    ASSERT_NE(turntable, nullptr);
    const Quat from = turntable->transform().rotation();
    steps(engine, 4);
    // Neither direction nor exact speed is fixed here; more than half a degree in four frames is
    // enough to show that it turns.
    EXPECT_GT(std::abs(turnAboutOwnUp(from, turntable->transform().rotation())), 0.5f);
}

}  // namespace
}  // namespace cs
