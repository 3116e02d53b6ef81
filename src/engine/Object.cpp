/*
 * Ties an object's lifetime to a slot in its engine's table: both constructors take one, copies
 * included, and the destructor gives it back, which makes outstanding ids stale.
 */
#include "engine/Object.h"

#include "engine/Engine.h"
#include "engine/ObjectNames.h"

namespace cs {

Object::Object(Engine& engine) : engine_(&engine), id_(engine.objects_.add(this)) {}

Object::Object(const Object& other) : engine_(other.engine_), id_(engine_->objects_.add(this)) {}

Object::~Object() {
    engine_->objects_.remove(id_);
}

void Object::rememberName() const {
#ifndef NDEBUG
    engine_->objects_.rememberName(id_, *this);
#endif
}

const ObjectTable& objectTableOf(const Engine& engine) {
    return engine.objects_;
}

}  // namespace cs
