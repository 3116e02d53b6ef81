// Time per frame (Engine::step) of a scene of 1,000 objects: each with a component that turns
// its object a little every Update, and, for the engine's own cost, each with an idle one.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

constexpr int kObjects = 1000;

class Spinner : public cs::Behaviour<Spinner> {
  public:
    using Behaviour::Behaviour;
    void Update() override { transform().rotate({0, 1, 0}, 90.0f * engine().time().deltaTime()); }
};

class Idle : public cs::Behaviour<Idle> {
  public:
    using Behaviour::Behaviour;
};

template <class Work>
void BM_EngineStep(benchmark::State& state) {
    cs::Engine engine;
    engine.scenes().registerScene("Bench", [](cs::Scene& scene) {
        for (int i = 0; i < kObjects; ++i) {
            scene.createObject("Object" + std::to_string(i)).AddComponent<Work>();
        }
    });
    engine.scenes().LoadScene("Bench");
    engine.step();  // loads the scene
    engine.step();  // runs the Starts
    if (engine.componentCount() != kObjects) {
        state.SkipWithError("the scene did not load");
    }
    for (auto _ : state) {
        engine.step();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.SetLabel("per frame of " + std::to_string(kObjects) + " objects");
}

BENCHMARK_TEMPLATE(BM_EngineStep, Spinner)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_EngineStep, Idle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
