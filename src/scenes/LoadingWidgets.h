#pragma once

#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The garage's loading overlay under `parent`: object "loading" (hidden) with `Loading_Garage`,
// its bar "slider" and its text "ProgressText".
GameObject& addGarageLoading(GameObject& parent);

// Makes `loading` the race's overlay: `LoadingScript` with its four panels "LoadingPanels0" to
// "LoadingPanels3", each holding its bar "slider" + i and its text "ProgressText" + i.
void addRaceLoadingPanels(GameObject& loading);

// The loading overlay of the mode screen and the level lists: "loading" (hidden) holding the
// bar "loadingfill".
struct MenuLoading {
    GameObject& loading;
    Image& loadingfill;
};
MenuLoading addMenuLoading(GameObject& canvas);

}  // namespace cs
