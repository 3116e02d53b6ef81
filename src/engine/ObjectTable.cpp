/*
 * Hands out ids made of a slot and its generation, and reuses the slot freed last. Raising the
 * generation on removal is what makes older ids fail in get().
 */
#include "engine/ObjectTable.h"

namespace cs {

ObjectId ObjectTable::add(Object* object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
#ifndef NDEBUG
        constexpr std::size_t kNameRoom = 128;
        slots_.back().name.reserve(kNameRoom);
#endif
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void ObjectTable::remove(ObjectId id) {
    if (get(id) == nullptr) {
        return;
    }
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    // When the counter wraps round it skips 0, the generation of a default ObjectId, so an unset
    // id cannot match slot 0.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    free_.push_back(id.index);
}

#ifndef NDEBUG
// Call this while the object is still whole: once the derived destructors have run, dynamic_cast
// and typeid see only a plain Object.
void ObjectTable::rememberName(ObjectId id, const Object& object) {
    if (id.index < slots_.size()) {
        Slot& slot = slots_[id.index];
        slot.namedGeneration = id.generation;
        slot.name.clear();
        appendObjectName(slot.name, object, typeNames_);
    }
}
#endif

std::string ObjectTable::nameOf(ObjectId id) const {
#ifndef NDEBUG
    if (id.index < slots_.size() && slots_[id.index].namedGeneration == id.generation) {
        return slots_[id.index].name;
    }
#endif
    return "slot " + std::to_string(id.index) + ", generation " + std::to_string(id.generation);
}

}  // namespace cs
