#pragma once

#include "engine/Event.h"
#include "ui/AbstractSlider.h"

namespace Earth::Rotation {

// A slider whose value lives in the preference store: it starts from the stored float (its
// default when absent or unusable) and stores each change under the same key (no save) before
// announcing it.
class PersistedSlider : public AbstractSlider {
 protected:
  using ChangedEvent = engine::Event<float>& (*)();
  PersistedSlider(const char* key, ChangedEvent changed) : key_(key), changed_(changed) {}

  virtual float DefaultValue() const = 0;
  void OnStart() override;
  void OnValueChanged(float value) override;

 private:
  const char* key_;
  ChangedEvent changed_;
};

}  // namespace Earth::Rotation
