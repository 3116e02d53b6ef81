#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace cs {

class Engine;
class GameObject;
class SceneManager;

// Every object of the loaded scenes (inactive ones too) whose name is `nameOrPath`, or whose
// path ends with it when it holds a '/': "Panel/Close" finds "Canvas/Panel/Close".
std::vector<GameObject*> objectsNamed(const SceneManager& scenes, std::string_view nameOrPath);

// Among `found`, the ones for which `usable` holds; when exactly one does, that one, else the
// only object found; else none (an ambiguous name).
template <class Pred>
GameObject* pickObject(const std::vector<GameObject*>& found, Pred usable) {
    GameObject* chosen = nullptr;
    int usableCount = 0;
    for (GameObject* object : found) {
        if (usable(*object)) {
            chosen = object;
            ++usableCount;
        }
    }
    if (usableCount == 1) {
        return chosen;
    }
    return usableCount == 0 && found.size() == 1 ? found.front() : nullptr;
}

// An active object by name or path, or by tag as "tag:TAG".
GameObject* findTarget(Engine& engine, std::string_view target);

// The running scene's tree (then the kept-alive objects): names, tags, active flags, widgets.
void dumpScenes(const SceneManager& scenes, std::ostream& out);

}  // namespace cs
