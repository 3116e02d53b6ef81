#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"
#include "menus/Stars.h"
#include "model/LevelProgress.h"

namespace cs {

// A level list: the fifteen levels of one set with their locks and stars. The scene it runs in
// says which set: "LevelSelctionImpossibe" lists the impossible set, any other the GT set.
class levelselection : public Behaviour<levelselection> {
  public:
    using Behaviour::Behaviour;

    Stars _levelStar;
    std::vector<Ref<GameObject>> levels;  // level buttons, by level index
    std::vector<Ref<GameObject>> locked;  // their lock overlays
    std::vector<Ref<Text>> upperlayerText;
    Ref<GameObject> loading;
    Ref<Image> loadingfill;
    Ref<LayoutElement> container;  // the scrolling strip of level buttons
    std::string LevelActive;       // the scene the list runs in
    Ref<Image> Tutstates;

    void Start() override;
    void Update() override;

    void levelClick(int number);
    void backBtn();
    void recordsBtn();

  private:
    void Tutstats();
    void writeFirstRunKeys();
    void GTRacing();
    void StuntRacing();
    void openSet(LevelSet set);
    void scrollTo(float offset);
    void unloackLevel();
    void unloackLevel1();
    void lockBeyond(int unlocked);
    void level_GT();
    void level_IMP();
    void showStars(LevelSet set);
    void SceneLaod();
    void ImpossobleScene();
};

}  // namespace cs
