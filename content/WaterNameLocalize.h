#pragma once
// Writes an ocean's or a sea's name in the current language onto its label, and follows the
// language.

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/render/TextMesh.h"

class WaterNameLocalize : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> text;  // unset: the text mesh on the same object
  std::vector<std::pair<std::string, std::string>> names;  // language code, name

  // The name in the language, else the English one, else empty.
  std::string NameIn(const std::string& code) const;

 protected:
  void OnStart() override;

 private:
  void Show(const std::string& code);
};
