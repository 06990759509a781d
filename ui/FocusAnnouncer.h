#pragma once
// Says the name of the control the keyboard focus comes to, when reading aloud is on and a voice
// speaks the language: a button's or a switch's words, a slider's caption and its value. Put it
// beside the keyboard focus.

#include <string>

#include "engine/Component.h"

class FocusAnnouncer : public engine::Component {
 public:
  // What is said for a control: its own words, else those of the caption just before it; a
  // slider adds its value as a percentage of its range.
  static std::string SpokenName(const engine::Component& control);

 protected:
  void OnCreate() override;
};
