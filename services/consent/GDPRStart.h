#pragma once
// Asks for the consent window once per run, right after start-up has ended, and reports its
// showing and its acceptance to analytics.

#include "engine/Component.h"

class GDPRStart : public engine::Component {
 public:
  void StartGdpr();
  void OnGDRPShown();
  void OnGDPRAccepted(const std::string& type);

 protected:
  void OnCreate() override;
};
