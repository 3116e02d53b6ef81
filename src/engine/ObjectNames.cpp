/*
 * Builds readable names for objects and types. objectName returns a fresh string, while
 * appendObjectName writes into the caller's buffer and takes type names from a TypeNames cache;
 * both try a game object first, then a component, then fall back to the dynamic type.
 */
#include "engine/ObjectNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/GameObject.h"

namespace cs {

std::string objectName(const Object& object) {
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object)) {
        return gameObject->path();
    }
    if (const auto* component = dynamic_cast<const Component*>(&object)) {
        return typeName(typeid(*component)) + " on " + component->gameObject().path();
    }
    return typeName(typeid(object));
}

namespace {

// Parents are written first through recursion: a Wheel under Car gives "Car", then "/", then
// "Wheel".
void appendPath(std::string& out, const GameObject& object) {
    if (object.parent() != nullptr) {
        appendPath(out, *object.parent());
        out += '/';
    }
    out += object.name();
}

}  // namespace

std::string typeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// The returned reference holds only until a later call adds a type, since the vector may then move
// its strings.
const std::string& TypeNames::of(const std::type_info& type) {
    for (const auto& [known, name] : names_) {
        if (*known == type) {
            return name;
        }
    }
    return names_.emplace_back(&type, typeName(type)).second;
}

void appendObjectName(std::string& out, const Object& object, TypeNames& types) {
    if (const auto* gameObject = dynamic_cast<const GameObject*>(&object)) {
        appendPath(out, *gameObject);
    } else if (const auto* component = dynamic_cast<const Component*>(&object)) {
        out += types.of(typeid(*component));
        out += " on ";
        appendPath(out, component->gameObject());
    } else {
        out += types.of(typeid(object));
    }
}

}  // namespace cs
