/*
 * Passes typed reads and writes on to the engine's preference store, turning key views into the
 * strings it takes. The object holds only a pointer it does not own, so copies share one store,
 * which must outlive them.
 */
#include "model/ProgressStore.h"

#include "engine/Engine.h"

namespace cs {

ProgressStore::ProgressStore(Engine& engine) : preferences_(&engine.preferences()) {}

std::int32_t ProgressStore::ReadInt(std::string_view key) const {
    return preferences_->getInt(std::string(key));
}
// Keys built by keys::indexed are strings and land here, while the constants in Keys.h are views
// and take the overload above.
std::int32_t ProgressStore::ReadInt(const std::string& key) const {
    return preferences_->getInt(key);
}
void ProgressStore::WriteInt(std::string_view key, std::int32_t value) {
    preferences_->setInt(std::string(key), value);
}
float ProgressStore::ReadFloat(std::string_view key) const {
    return preferences_->getFloat(std::string(key));
}
void ProgressStore::WriteFloat(std::string_view key, float value) {
    preferences_->setFloat(std::string(key), value);
}
std::string ProgressStore::ReadString(std::string_view key) const {
    return preferences_->getString(std::string(key));
}
void ProgressStore::WriteString(std::string_view key, const std::string& value) {
    preferences_->setString(std::string(key), value);
}
bool ProgressStore::Contains(std::string_view key) const {
    return preferences_->has(std::string(key));
}

}  // namespace cs
