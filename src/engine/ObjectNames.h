#pragma once

#include <string>
#include <typeinfo>

namespace cs {

class Object;

// What assertion messages call an object: a game object by its path ("Car/Wheel"), a component
// by its type and its object's path ("cs::RaycastCar on Car").
std::string objectName(const Object& object);

// A type as written in the code ("cs::RaycastCar").
std::string typeName(const std::type_info& type);

}  // namespace cs
