#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/PreferenceStore.h"

namespace cs {

class Engine;

// The game's whole persistent state: typed values under case-sensitive keys (Keys.h lists
// them). A write is committed before the call returns; an absent key reads as 0, 0.0 or "".
//
// ReadInt of a key that holds a float returns the float rounded up to a whole number: 0.0 reads
// 0, 0.3 and 1.0 read 1. So "Sound" or "Music" read as an integer is 1 whenever the volume is
// above zero and 0 when it is off, which is how the race tells "sound on" from "sound off".
class ProgressStore {
  public:
    // The writes made while one lives land in the save together or not at all (see
    // PreferenceStore::Batch): a purchase takes the coins and gives what they bought in one step.
    class Batch {
      public:
        explicit Batch(const ProgressStore& store) : batch_(*store.preferences_) {}

      private:
        PreferenceStore::Batch batch_;
    };

    explicit ProgressStore(Engine& engine);
    explicit ProgressStore(PreferenceStore& preferences) : preferences_(&preferences) {}

    std::int32_t ReadInt(std::string_view key) const;
    // The same without a copy of the key: a key past a short string's room takes one from the
    // heap, which what is read every frame should not.
    std::int32_t ReadInt(const std::string& key) const;
    std::int32_t ReadInt(const char* key) const { return ReadInt(std::string_view(key)); }
    void WriteInt(std::string_view key, std::int32_t value);
    float ReadFloat(std::string_view key) const;
    void WriteFloat(std::string_view key, float value);
    std::string ReadString(std::string_view key) const;
    void WriteString(std::string_view key, const std::string& value);
    bool Contains(std::string_view key) const;

  private:
    PreferenceStore* preferences_;
};

}  // namespace cs
