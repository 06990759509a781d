#pragma once
// The value component that writes a text in the device's language: the value's member for that
// language on the label, Arabic through ArabicText.

#include <optional>
#include <string>

#include "config/targeting/AcsBaseBehaviour.h"
#include "engine/Device.h"

namespace AcsInspectorParse {

class AcsTextChanger : public AcsBaseBehaviour {
 public:
  void SetValue(const std::string& path) override;
  // The member name for a system language (Chinese reads "ZH"); nothing for any other.
  static std::optional<std::string> CodeOf(engine::SystemLanguage language);
};

}  // namespace AcsInspectorParse
