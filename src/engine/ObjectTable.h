#pragma once

#include <cstdint>
#include <vector>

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

  private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace cs
