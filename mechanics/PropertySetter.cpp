#include "mechanics/PropertySetter.h"

#include "engine/Input.h"
#include "engine/Log.h"

namespace {

void Report(const std::string& key, int value) {
  engine::Log::Info("Property with key " + key + " is updated. Current value: " + std::to_string(value));
}

}  // namespace

void PropertySetter::OnStart() {
  if (!targetStats) return;
  killCount_ = targetStats->GetInteger(killCountKey);
  deathCount_ = targetStats->GetInteger(deathCountKey);
  if (killCount_) Listen(killCount_->onValueChanged, [](int value) { Report(killCountKey, value); });
  if (deathCount_) Listen(deathCount_->onValueChanged, [](int value) { Report(deathCountKey, value); });
}

void PropertySetter::OnUpdate() {
  if (engine::Input::ButtonWentDown(0) && killCount_) killCount_->SetValue(killCount_->Value() + 1);
  if (engine::Input::ButtonWentDown(1) && deathCount_) deathCount_->SetValue(deathCount_->Value() + 1);
}
