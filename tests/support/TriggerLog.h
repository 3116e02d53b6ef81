#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace cs::test {

// Notes each trigger entry and exit its object hears, as "enter NAME" and "exit NAME".
class TriggerLog : public Behaviour<TriggerLog> {
  public:
    TriggerLog(GameObject& owner, std::vector<std::string>& lines)
        : Behaviour(owner), lines_(&lines) {}
    void OnTriggerEnter(Collider& other) override {
        lines_->push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        lines_->push_back("exit " + other.gameObject().name());
    }

  private:
    std::vector<std::string>* lines_;
};

}  // namespace cs::test
