#pragma once

#include "engine/Component.h"
#include "engine/ui/Text.h"

// Shows the version from the remote configuration (balance → Version) on its label.
class VersionConfigs : public engine::Component {
 public:
  static constexpr const char* PROVIDER = "balance";
  static constexpr const char* VERSION = "Version";
  engine::Ref<engine::Text> labelVersion;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
