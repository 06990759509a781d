#pragma once

#include "engine/Component.h"

// Counts the runs: each one created adds 1 to "SESSION" (no save).
class SessionsCounter : public engine::Component {
 public:
  static constexpr const char* SESSION = "SESSION";
  static int Count();
  static void SetCount(int count);

 protected:
  void OnCreate() override;
};
