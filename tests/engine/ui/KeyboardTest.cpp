#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTest.h"

using namespace engine;

namespace {

class KeyboardTest : public UiTest {
 protected:
  Button* MakeButton(const char* name, Vector2 at) {
    RectTransform* rect = Box(name, at, {80, 40});
    auto* button = rect->Owner().AddComponent<Button>();
    button->onClick.Subscribe([this, name] { pressed.push_back(name); });
    return button;
  }
  void Tap(Key key, bool shift = false) {
    if (shift) Input::QueueKey(Key::Shift, true);
    Input::QueueKey(key, true);
    Step();
    Input::QueueKey(key, false);
    if (shift) Input::QueueKey(Key::Shift, false);
    Step();
  }
  std::vector<std::string> pressed;
};

TEST_F(KeyboardTest, TabWalksTheVisibleButtonsInReadingOrderAndEnterPressesTheFocusedOne) {
  MakeButton("bottom", {10, 10});
  MakeButton("top right", {300, 500});
  MakeButton("top left", {10, 500});
  MakeButton("hidden", {10, 300})->Owner().SetActive(false);
  Button* off = MakeButton("not interactable", {10, 200});
  off->interactable = false;
  auto* focus = Element("Focus", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false)->Owner().AddComponent<KeyboardFocus>();
  Step();

  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    Tap(Key::Tab);
    order.push_back(focus->Focused()->Owner().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"top left", "top right", "bottom", "top left"}));
  Tap(Key::Tab, true);
  EXPECT_EQ(focus->Focused()->Owner().Name(), "bottom") << "Shift+Tab goes back, round the end";
  Tap(Key::Return);
  EXPECT_EQ(pressed, std::vector<std::string>{"bottom"});

  int ringSides = 0;
  for (Transform* child : focus->GetTransform().Children()) ringSides += child->Owner().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(ringSides, 4);
  Click({700, 300});  // the pointer takes over: no ring, and Enter presses nothing
  for (Transform* child : focus->GetTransform().Children()) EXPECT_FALSE(child->Owner().ActiveSelf());
  Tap(Key::Return);
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(KeyboardTest, ShortcutsPressTheirButtonUnlessATextFieldHasTheKeys) {
  Button* spin = MakeButton("spin", {10, 10});
  spin->Owner().AddComponent<KeyShortcut>()->keys = {Key::Space};
  Tap(Key::Space);
  EXPECT_EQ(pressed, std::vector<std::string>{"spin"});

  RectTransform* field = Box("field", {200, 200}, {200, 40});
  field->Owner().AddComponent<TextInput>();
  Click({250, 220});
  Tap(Key::Space);
  EXPECT_EQ(pressed.size(), 1u) << "a space typed into the field is no shortcut";
}

TEST_F(KeyboardTest, AButtonBrightensUnderThePointerDarkensWhileHeldAndComesBack) {
  Button* button = MakeButton("b", {100, 100});
  auto* image = button->Owner().GetComponent<Image>();
  image->color = {0.4f, 0.4f, 0.4f, 0.9f};
  MoveTo({120, 120});
  Step();
  EXPECT_GT(image->color.r, 0.4f);
  PressAt({120, 120});
  Step();
  EXPECT_LT(image->color.r, 0.4f);
  Release();
  MoveTo({600, 500});
  Step();
  EXPECT_EQ(image->color, Vector4(0.4f, 0.4f, 0.4f, 0.9f));
}

TEST_F(KeyboardTest, TabReadsGroupByGroupAndReachesSlidersAndCheckBoxes) {
  // A drawer at the left whose rows interleave with a column at the right: the drawer is read
  // whole first, then the column.
  RectTransform* drawer = Box("drawer", {0, 200}, {300, 400});
  Box("sound", {10, 520}, {200, 20}, &drawer->Owner())->Owner().AddComponent<Slider>();
  Box("switch", {10, 400}, {200, 30}, &drawer->Owner())->Owner().AddComponent<Toggle>();
  MakeButton("help", {10, 560})->GetTransform().SetParent(&drawer->GetTransform(), false);
  MakeButton("close", {220, 560})->GetTransform().SetParent(&drawer->GetTransform(), false);
  RectTransform* column = Box("column", {700, 300}, {80, 260});
  MakeButton("zoom in", {700, 500})->GetTransform().SetParent(&column->GetTransform(), false);
  Box("zoom", {700, 350}, {20, 140}, &column->Owner())->Owner().AddComponent<Slider>();
  auto* focus = Element("Focus", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false)->Owner().AddComponent<KeyboardFocus>();
  Step();
  std::vector<std::string> order;
  for (int i = 0; i < 6; ++i) {
    Tap(Key::Tab);
    order.push_back(focus->Focused()->Owner().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"help", "close", "sound", "switch", "zoom in", "zoom"}));

  Device::Configure(DataDir(), "Arabic");
  order.clear();
  for (int i = 0; i < 4; ++i) {
    Tap(Key::Tab);
    order.push_back(focus->Focused()->Owner().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"close", "help", "sound", "switch"}))
      << "on a right-to-left device a row reads from the right";
}

TEST_F(KeyboardTest, TheFocusedControlTakesItsKeysAndTheirShortcutsWait) {
  Button* spin = MakeButton("spin", {600, 10});
  spin->Owner().AddComponent<KeyShortcut>()->keys = {Key::Space};
  auto* slider = Box("slider", {10, 500}, {200, 20})->Owner().AddComponent<Slider>();
  slider->SetRange(0, 10);
  slider->SetValue(5);
  auto* toggle = Box("box", {10, 300}, {30, 30})->Owner().AddComponent<Toggle>();
  auto* focus = Element("Focus", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false)->Owner().AddComponent<KeyboardFocus>();
  Step();
  Tap(Key::Tab);
  ASSERT_EQ(focus->Focused(), slider);
  EXPECT_TRUE(KeyboardFocus::TakesKey(Key::Left));
  struct Case {
    Key key;
    bool shift;
    float value;
  };
  for (const Case& c : {Case{Key::Right, false, 5.5f}, {Key::Up, false, 6}, {Key::Left, true, 3.5f},
                        {Key::Down, false, 3}, {Key::End, false, 10}, {Key::Home, false, 0}, {Key::Left, false, 0}}) {
    Tap(c.key, c.shift);
    EXPECT_FLOAT_EQ(slider->Value(), c.value) << static_cast<int>(c.key) << (c.shift ? " with Shift" : "");
  }
  slider->direction = SliderDirection::RightToLeft;
  Tap(Key::Left);
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f) << "a mirrored slider grows towards the left";

  Tap(Key::Tab);
  ASSERT_EQ(focus->Focused(), toggle);
  EXPECT_FALSE(KeyboardFocus::TakesKey(Key::Left)) << "a check box leaves the arrows to the globe";
  Tap(Key::Space);
  EXPECT_TRUE(toggle->IsOn());
  Tap(Key::Return);
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_TRUE(pressed.empty()) << "Space went to the check box, not to the shortcut";
  Click({400, 300});
  Tap(Key::Space);
  EXPECT_EQ(pressed, std::vector<std::string>{"spin"}) << "without the ring Space is the shortcut's again";
}

TEST_F(KeyboardTest, ASliderHandleDarkensWhileHeld) {
  RectTransform* track = Box("track", {100, 300}, {300, 20});
  auto* slider = track->Owner().AddComponent<Slider>();
  RectTransform* handle = Element("handle", &track->Owner(), {0, 0}, {0, 1}, {-5, 0}, {5, 0});
  slider->handleRect = handle;
  auto* image = handle->Owner().GetComponent<Image>();
  PressAt({200, 310});
  Step();
  EXPECT_LT(image->color.r, 1);
  Release();
  Step();
  EXPECT_EQ(image->color, Vector4(1, 1, 1, 1));
}

}  // namespace

namespace {

TEST_F(KeyboardTest, AModalCanvasKeepsTheFocusAndTheShortcutsToItsOwnButtons) {
  Button* below = MakeButton("below", {10, 500});
  below->Owner().AddComponent<KeyShortcut>()->keys = {Key::Space};
  SceneObject* dialogObject = SceneObject::Create("Dialog");
  dialogObject->AddComponent<RectTransform>();
  auto* dialog = dialogObject->AddComponent<Canvas>();
  dialog->scaleFactor = 1;
  dialog->sortOrder = 5;
  dialog->modal = true;
  for (const char* name : {"quit", "cancel"}) {
    Button* button = MakeButton(name, {std::string(name) == "quit" ? 100.0f : 300.0f, 200});
    button->GetTransform().SetParent(&dialogObject->GetTransform(), false);
  }
  auto* focus = Element("Focus", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0}, false)->Owner().AddComponent<KeyboardFocus>();
  Step();
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    Tap(Key::Tab);
    order.push_back(focus->Focused()->Owner().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"quit", "cancel", "quit"}));
  Tap(Key::Space);
  EXPECT_EQ(pressed, std::vector<std::string>{"quit"}) << "the focused button takes Space; the shortcut under the dialog waits";
  dialog->SetEnabled(false);
  Tap(Key::Space);
  EXPECT_EQ(pressed, (std::vector<std::string>{"quit", "below"}));
}

}  // namespace
