#pragma once
// Writes a layer object's name in the current language onto its label on the globe, at start
// and on every list the catalogue publishes; the label stays empty while no record names it.

#include <string>

#include "engine/render/TextMesh.h"

class GlobeObjectNameLabel : public engine::Component {
 public:
  std::string defaultName;
  engine::Ref<engine::TextMesh> text;  // unset: the text mesh on the same object

  void LocalizeName();

 protected:
  void OnStart() override;
};
