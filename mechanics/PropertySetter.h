#pragma once
// A demonstration: the primary mouse button counts "killCount" up, the secondary "deathCount",
// and each change is logged.

#include <memory>

#include "engine/Component.h"
#include "mechanics/ViewModel.h"

class PropertySetter : public engine::Component {
 public:
  static constexpr const char* killCountKey = "killCount";
  static constexpr const char* deathCountKey = "deathCount";

  std::shared_ptr<ViewModel> targetStats;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Property<int>* killCount_ = nullptr;
  Property<int>* deathCount_ = nullptr;
};
