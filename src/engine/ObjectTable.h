#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ObjectNames.h"

namespace cs {

class Object;

// An object's identity: a slot and the slot's generation when the object took it. Once the
// object is destroyed the slot's generation moves on, so every id of it reads as gone.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation
    friend bool operator==(ObjectId, ObjectId) = default;
};

class ObjectTable {
  public:
    ObjectId add(Object* object);
    void remove(ObjectId id);
    Object* get(ObjectId id) const {
        if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) {
            return nullptr;
        }
        return slots_[id.index].object;
    }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

#ifndef NDEBUG
    // Debug builds keep the name of each slot's last destroyed object, so that a stale id can
    // say what it referred to. Each slot has room for a name made at its creation, so a
    // destruction in the middle of a race takes no memory.
    void rememberName(ObjectId id, const Object& object);
#endif
    // The remembered name of the object `id` referred to, else "slot N, generation G".
    std::string nameOf(ObjectId id) const;

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
#ifndef NDEBUG
        std::uint32_t namedGeneration = 0;
        std::string name;  // of the object that held the slot in namedGeneration
#endif
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
#ifndef NDEBUG
    TypeNames typeNames_;
#endif
};

}  // namespace cs
