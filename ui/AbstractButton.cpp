#include "ui/AbstractButton.h"

#include "engine/SceneObject.h"

namespace {

// Finds the button when not set; a missing one raises a null-reference error.
engine::Button& FindButton(engine::Ref<engine::Button>& button, engine::Component& owner) {
  if (!button) button = owner.Owner().GetComponent<engine::Button>();
  if (!button) throw engine::NullReferenceError("no button on \"" + owner.Owner().Name() + "\"");
  return *button;
}

}  // namespace

void AbstractButton::OnCreate() { Listen(FindButton(button, *this).onClick, [this] { OnButtonClicked(); }); }

namespace GameDev::Extensions {

void AbstractButtonView::OnCreate() { Listen(FindButton(button_, *this).onClick, [this] { OnButtonClicked(); }); }

}  // namespace GameDev::Extensions
