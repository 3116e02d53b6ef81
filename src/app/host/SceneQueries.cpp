/*
 * Finds objects in the loaded scenes by name, path or tag, and prints the scene tree as text. Both
 * the search and the dump start from forEachRoot and walk down parent first, so results and lines
 * come in tree order. The pointers handed out belong to the scenes and are for use at once, not
 * for keeping across frames.
 */
#include "app/host/SceneQueries.h"

#include <ostream>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TextEscape.h"
#include "engine/Widgets.h"

namespace cs {

namespace {

bool matches(const GameObject& object, std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        return object.name() == nameOrPath;
    }
    const std::string path = object.path();
    if (path.size() < nameOrPath.size() ||
        path.compare(path.size() - nameOrPath.size(), nameOrPath.size(), nameOrPath) != 0) {
        return false;
    }
    // The match must start at a whole name. For "Panel/Close" in "Canvas/Panel/Close" the
    // character before it, at index 6, is a '/'; in "SubPanel/Close" it is a 'b', so that path is
    // refused.
    return path.size() == nameOrPath.size() || path[path.size() - nameOrPath.size() - 1] == '/';
}

void collect(GameObject& object, std::string_view nameOrPath, std::vector<GameObject*>& out) {
    // An object waiting to be destroyed is passed over, but its children are still visited and
    // decided one by one.
    if (!object.destroyPending() && matches(object, nameOrPath)) {
        out.push_back(&object);
    }
    for (const auto& child : object.children()) {
        collect(*child, nameOrPath, out);
    }
}

std::string widgetNote(const GameObject& object) {
    std::string note;
    if (const auto* text = object.GetComponent<Text>()) {
        note += " text=\"" + escapeControls(text->text) + "\"";
    }
    if (const auto* button = object.GetComponent<Button>()) {
        note += button->interactable ? " button" : " button(not interactable)";
    }
    // A Simple image gets no fill note, and further down a rotation of exactly 0 is left out too,
    // which keeps the dump to what stands out.
    if (const auto* image = object.GetComponent<Image>();
        image && image->fillMethod != ImageFill::Simple) {
        note += " fill=" + std::to_string(image->fillAmount());
    }
    if (const auto* slider = object.GetComponent<Slider>()) {
        note += " slider=" + std::to_string(slider->value());
    }
    if (const auto* widget = object.GetComponent<Widget>(); widget && widget->rotation != 0.0f) {
        note += " rotation=" + std::to_string(widget->rotation);
    }
    return note;
}

void dumpTree(const GameObject& object, int depth, std::ostream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << escapeControls(object.name());
    if (object.tag() != "Untagged") {
        out << " [" << escapeControls(object.tag()) << "]";
    }
    // This is the object's own flag: a child under an inactive parent is not marked itself.
    // Objects waiting to be destroyed are listed as well, unlike in collect.
    out << (object.activeSelf() ? "" : " (inactive)") << widgetNote(object) << "\n";
    for (const auto& child : object.children()) {
        dumpTree(*child, depth + 1, out);
    }
}

}  // namespace

std::vector<GameObject*> objectsNamed(const SceneManager& scenes, std::string_view nameOrPath) {
    std::vector<GameObject*> found;
    scenes.forEachRoot([&](GameObject& root) { collect(root, nameOrPath, found); });
    return found;
}

GameObject* findTarget(Engine& engine, std::string_view target) {
    // "tag:Player" looks up the tag "Player". The result can be null either way, so callers must
    // test it.
    if (target.rfind("tag:", 0) == 0) {
        return engine.scenes().findWithTag(target.substr(4));
    }
    return engine.scenes().find(target);
}

void dumpScenes(const SceneManager& scenes, std::ostream& out) {
    out << "scene " << scenes.activeSceneName() << "\n";
    // Roots start at depth 1, which sets them two spaces in under the scene line.
    scenes.forEachRoot([&](GameObject& root) { dumpTree(root, 1, out); });
}

}  // namespace cs
