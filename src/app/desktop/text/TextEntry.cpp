/*
 * Keeps one text field's edit in a buffer, switching SDL's text input on and off with it.
 */
#include "app/desktop/text/TextEntry.h"

#include <SDL.h>

#include "app/desktop/text/Utf8.h"

namespace cs {

void TextEntry::begin(TextField& field) {
    finish();
    if (!field.interactable || !field.isActiveAndEnabled()) {
        return;
    }
    field_ = &field;
    buffer_ = field.text;
    SDL_StartTextInput();
}

void TextEntry::erase() {
    buffer_ = dropLastCodePoint(std::move(buffer_));
}

void TextEntry::finish() {
    if (TextField* field = field_.get()) {
        // Ends the edit first, so active() is already false while enter runs; cancelling leaves
        // the buffer intact.
        cancel();
        field->enter(buffer_);
    }
}

void TextEntry::cancel() {
    field_ = nullptr;
    SDL_StopTextInput();
}

}  // namespace cs
