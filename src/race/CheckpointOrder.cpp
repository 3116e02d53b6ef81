/*
 * Sorts the tagged checkpoints by where each one projects onto the driving line, and finds the
 * car's last one in such a list by comparing pointers. An index is therefore only good for the
 * list it was looked up in.
 */
#include "race/CheckpointOrder.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "race/LineGeometry.h"
#include "race/playercontroller.h"

namespace cs {

std::vector<const GameObject*> checkpointsAlongLine(Engine& engine, const LineGeometry& line) {
    std::vector<std::pair<float, const GameObject*>> found;
    for (const GameObject* checkpoint : engine.scenes().findAllWithTag("checkpoint")) {
        found.emplace_back(line.project(checkpoint->transform().position()).along, checkpoint);
    }
    // Stable, so checkpoints at the same distance keep the order in which the scene search gave
    // them.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const GameObject*> ordered;
    ordered.reserve(found.size());
    for (const auto& [along, checkpoint] : found) {
        ordered.push_back(checkpoint);
    }
    return ordered;
}

int checkpointPassed(const GameObject& car, const std::vector<const GameObject*>& checkpoints) {
    const auto* contacts = car.GetComponent<playercontroller>();
    const GameObject* passed = contacts ? contacts->checkPosition.get() : nullptr;
    // Without a controller or a touched checkpoint this looks for null, which no entry from
    // checkpointsAlongLine is, and so gives -1.
    const auto at = std::find(checkpoints.begin(), checkpoints.end(), passed);
    return at == checkpoints.end() ? -1 : static_cast<int>(at - checkpoints.begin());
}

}  // namespace cs
