// Simulated seconds per wall-clock second of one car driving for 60 s on a flat road among
// boxes: fixed walls and loose crates it weaves through and knocks about, with the whole
// frame (inputs, physics, the vehicle) as the game runs it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "vehicle/RaycastCar.h"

namespace {

// At the 60 frames counted per simulated second, this comes to lround(60 * 60) = 3600 steps in
// each iteration.
constexpr double kSimulatedSeconds = 60.0;
constexpr int kWalls = 40;
constexpr int kCrates = 20;

void buildCourse(cs::Scene& scene, cs::RaycastCar*& car) {
    cs::GameObject& ground = scene.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 1800});
    ground.AddComponent<cs::BoxCollider>().size = {200, 1, 4000};
    for (int i = 0; i < kWalls; ++i) {
        cs::GameObject& wall = scene.createObject("Wall" + std::to_string(i));
        // Even walls stand at x = -14 and odd ones at 14, one every 45 units, so the last (i = 39)
        // is at z = 1755.
        wall.transform().setPosition({i % 2 == 0 ? -14.0f : 14.0f, 1, 45.0f * i});
        wall.AddComponent<cs::BoxCollider>().size = {1, 2, 30};
    }
    for (int i = 0; i < kCrates; ++i) {
        cs::GameObject& crate = scene.createObject("Crate" + std::to_string(i));
        // The x offset cycles through -3, -1.5, 0, 1.5 and 3, which puts crates across the car's
        // weaving path; z runs from 60 to 1485.
        crate.transform().setPosition({(i % 5) * 1.5f - 3.0f, 0.5f, 60.0f + 75.0f * i});
        crate.AddComponent<cs::Rigidbody>().mass = 40;
        crate.AddComponent<cs::BoxCollider>();
    }
    cs::GameObject& body = scene.createObject("Car");
    body.transform().setPosition({0, 1, 0});
    body.AddComponent<cs::Rigidbody>().mass = 1200;
    body.AddComponent<cs::BoxCollider>().size = {2, 1.4f, 4.4f};
    // Handed out by reference because the scene is built inside a callback; the component belongs
    // to the engine's scene, so the pointer dies with it.
    car = &body.AddComponent<cs::RaycastCar>();
}

// Weaves about the road's middle line.
float weave(const cs::RaycastCar& car, double time) {
    const float x = car.transform().position().x;
    const float heading = car.transform().forward().x;
    // The sine makes the car wander, the x term pulls it back to the middle and the heading term
    // damps the swing. With sin = 0, x = 10 and heading = 0.5 this gives -0.5 - 1.0 = -1.5,
    // clamped to -1.
    const float wanted = 0.5f * static_cast<float>(std::sin(time)) - 0.05f * x - 2.0f * heading;
    return std::clamp(wanted, -1.0f, 1.0f);
}

void BM_RacePhysics(benchmark::State& state) {
    const long frames = std::lround(kSimulatedSeconds * 60.0);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<cs::Engine>();
        cs::RaycastCar* car = nullptr;
        engine->scenes().registerScene("Course",
                                       [&car](cs::Scene& scene) { buildCourse(scene, car); });
        engine->scenes().LoadScene("Course");
        // The scene is loaded in this step, which fills in car; weave dereferences it, so the step
        // has to come before the loop.
        engine->step();
        state.ResumeTiming();
        for (long frame = 0; frame < frames; ++frame) {
            engine->input().setAxis("Vertical", 1);
            // Steering uses the position and heading left by the previous step, and both axes are
            // set before the step that reads them.
            engine->input().setAxis("Horizontal", weave(*car, engine->time().time()));
            engine->step();
        }
        benchmark::DoNotOptimize(car->transform().position());
        state.PauseTiming();
        // Tearing the world down is kept out of the timing, and car dangles from here on.
        engine.reset();
        state.ResumeTiming();
    }
    // kIsRate divides by the elapsed time, which UseRealTime makes wall time: two iterations in 4
    // s give 120 / 4 = 30.
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(
        kSimulatedSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RacePhysics)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
