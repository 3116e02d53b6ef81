/*
 * Flips the saved ghost flag, then reads the save again for the button's label, so the label
 * follows what is stored.
 */
#include "menus/GhostSetting.h"

#include "engine/Engine.h"
#include "model/Settings.h"

namespace cs {

void GhostSetting::toggle() {
    Settings settings(engine());
    settings.setGhost(!settings.ghostOn());
    refresh();
}

void GhostSetting::refresh() {
    if (Button* shown = button.get()) {
        shown->label = Settings(engine()).ghostOn() ? "On" : "Off";
    }
}

}  // namespace cs
