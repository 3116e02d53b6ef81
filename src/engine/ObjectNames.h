#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cs {

class Object;

// What assertion messages call an object: a game object by its path ("Car/Wheel"), a component
// by its type and its object's path ("cs::RaycastCar on Car").
std::string objectName(const Object& object);

// A type as written in the code ("cs::RaycastCar").
std::string typeName(const std::type_info& type);

// The names of the types met so far, each demangled once.
class TypeNames {
  public:
    const std::string& of(const std::type_info& type);

  private:
    std::vector<std::pair<const std::type_info*, std::string>> names_;
};

// objectName(object) added to the end of `out`, with no string made on the way: once the types
// are known and `out` has the room, it takes no memory.
void appendObjectName(std::string& out, const Object& object, TypeNames& types);

}  // namespace cs
