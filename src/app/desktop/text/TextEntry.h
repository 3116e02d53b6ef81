#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Widgets.h"

namespace cs {

// The text field the player is typing into: a copy of its text being edited, given to the
// field (TextField::enter) when the edit ends.
class TextEntry {
  public:
    void begin(TextField& field);
    void type(const char* utf8) { buffer_ += utf8; }
    void erase();
    // Gives the typed text to the field; nothing when no field is being edited.
    void finish();
    void cancel();

    bool active() const { return field_.get() != nullptr; }
    bool editing(const TextField& field) const { return field_.get() == &field; }
    const std::string& buffer() const { return buffer_; }

  private:
    Ref<TextField> field_;
    std::string buffer_;
};

}  // namespace cs
