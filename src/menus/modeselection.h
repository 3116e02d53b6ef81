#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Widgets.h"

namespace cs {

// The mode screen: the two level sets, free drive and the way back to the garage.
class modeselection : public Behaviour<modeselection> {
  public:
    using Behaviour::Behaviour;

    std::vector<Ref<Text>> upperlayerText;  // coins, score, stars
    Ref<GameObject> loading;
    Ref<Image> loadingfill;
    Ref<Image> Tutstates;

    void Start() override;
    void Update() override;

    // A level-set button: opens the level list `sceneStatus` after a wait of real time.
    void SceneLoad(std::string sceneStatus);
    void FreeMode();
    void back();

  private:
    void Tutstats();
    Routine loadAfterWait(std::string sceneStatus);
};

}  // namespace cs
