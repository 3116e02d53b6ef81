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

std::string typeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace cs
