// The settings panel from the keyboard alone: Tab opens it and reaches each of its controls in
// reading order, the voice naming each, and every slider and switch changes under its keys.

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/audio/Speech.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Slider.h"
#include "tests/scenes/MainSceneTest.h"
#include "ui/AbstractCheckbox.h"

using namespace engine;

namespace {

class SettingsKeyboardTest : public testing_support::MainSceneTest {
 protected:
  void Tap(Key key) {
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    Step();
  }
  static bool Under(const Component& control, const SceneObject& root) {
    for (const Transform* at = &control.GetTransform(); at; at = at->Parent())
      if (&at->Owner() == &root) return true;
    return false;
  }
};

TEST_F(SettingsKeyboardTest, TabReachesAndTheKeysChangeEveryControlOfTheSettingsPanel) {
  auto voice = std::make_shared<Speech::SilentSynthesizer>();
  Speech::Install(voice);
  const Speech::SilentSynthesizer& silent = *voice;
  LoadMainScene();
  // The turn slider turns the globe, and its handle follows the globe: the globe is let turn.
  FindObjectOfType<Earth::Rotation::StaticRotation>()->SetRotationLocked(false);
  auto* focus = FindObjectOfType<KeyboardFocus>();
  ASSERT_NE(focus, nullptr);
  for (int i = 0; i < 60 && !(focus->Focused() && focus->Focused()->Owner().Name() == "SettingsButton"); ++i) Tap(Key::Tab);
  ASSERT_NE(focus->Focused(), nullptr);
  ASSERT_EQ(focus->Focused()->Owner().Name(), "SettingsButton");
  Tap(Key::Return);
  Step(40);  // the panel has slid in
  SceneObject* panel = FindObject("SettingsPanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ActiveInHierarchy());

  std::vector<std::string> expected, reached;
  for (Component* control : KeyboardFocus::Candidates())
    if (Under(*control, *panel)) expected.push_back(control->Owner().Name());
  for (const char* name : {"SoundSlider", "MusicSlider", "ReadAloudSwitch", "SpeedSlider", "SensitivitySlider",
                           "RotationSlider", "CloseSettings"})
    EXPECT_NE(std::find(expected.begin(), expected.end(), name), expected.end()) << name << " is reachable";

  for (int i = 0; i < 80 && reached.size() < expected.size(); ++i) {
    Tap(Key::Tab);
    Component* control = focus->Focused();
    if (!control || !Under(*control, *panel)) continue;
    const std::string name = control->Owner().Name();
    reached.push_back(name);
    const std::string said = silent.lastText;
    if (name == "SoundSlider") {
      EXPECT_EQ(said.rfind("Sound ", 0), 0u) << "the voice names the slider and its value: " << said;
    }
    if (name == "ReadAloudSwitch") {
      EXPECT_EQ(said, "Read aloud");
    }
    if (auto* slider = dynamic_cast<Slider*>(control)) {
      const float before = slider->Value();
      Tap(before < slider->MaxValue() ? Key::End : Key::Home);
      EXPECT_NE(slider->Value(), before) << name << " moves with End or Home";
      const float atEnd = slider->Value();
      Tap(atEnd == slider->MaxValue() ? Key::Left : Key::Right);
      EXPECT_NE(slider->Value(), atEnd) << name << " moves with an arrow";
    } else if (auto* box = control->Owner().GetComponent<AbstractCheckbox>()) {
      const bool before = box->currentState;
      Tap(Key::Space);
      EXPECT_NE(box->currentState, before) << name << " flips with Space";
      Tap(Key::Space);
      EXPECT_EQ(box->currentState, before) << name << " flips back";
    }
  }
  EXPECT_EQ(reached, expected) << "every control, each once, in reading order";
  EXPECT_TRUE(panel->ActiveInHierarchy()) << "no key closed the panel on the way";
  Speech::Install(nullptr);
}

}  // namespace
