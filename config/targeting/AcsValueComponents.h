#pragma once
// The value components: show objects, raise a text, wait and show (the text in the device's
// language is localization/AcsTextChanger.h).

#include <string>
#include <vector>

#include "config/targeting/AcsBaseBehaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace AcsInspectorParse {

// Shows or hides the objects by the value read as a boolean (absent: false).
class AcsBoolEnable : public AcsBaseBehaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> obj;
  void SetValue(const std::string& path) override;
};

// Raises its event with the value's text form.
class AcsCustomDataSet : public AcsBaseBehaviour {
 public:
  engine::Event<const std::string&> OnSetStringEvent;
  void SetValue(const std::string& path) override;
};

struct ObjectKey {
  engine::Ref<engine::SceneObject> object;
  std::string Key;
};

// Shows each object exactly when its key is the value's text form, ignoring case.
class AcsEnableObject : public AcsBaseBehaviour {
 public:
  std::vector<ObjectKey> objectKeys{{nullptr, "Cross"}, {nullptr, "text"}};
  void SetValue(const std::string& path) override;
};

// Waits the value in seconds of game time, then shows the objects.
class AcsTimer : public AcsBaseBehaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> obj;
  void SetValue(const std::string& path) override;

 private:
  engine::Routine ShowAfter(int seconds);
  engine::RoutineId wait_ = 0;
};

}  // namespace AcsInspectorParse
