#include "ui/AbstractButton.h"

#include "engine/SceneObject.h"

namespace {

engine::SubscriptionId Wire(engine::Ref<engine::Button>& button, engine::Component& owner,
                            std::function<void()> onClick) {
  if (!button) button = owner.Owner().GetComponent<engine::Button>();
  if (!button) throw engine::NullReferenceError("no button on \"" + owner.Owner().Name() + "\"");
  return button->onClick.Subscribe(std::move(onClick));
}

}  // namespace

void AbstractButton::OnCreate() { click_ = Wire(button, *this, [this] { OnButtonClicked(); }); }

void AbstractButton::OnDestroy() {
  if (button) button->onClick.Unsubscribe(click_);
}

namespace GameDev::Extensions {

void AbstractButtonView::OnCreate() { click_ = Wire(button_, *this, [this] { OnButtonClicked(); }); }

void AbstractButtonView::OnDestroy() {
  if (button_) button_->onClick.Unsubscribe(click_);
}

}  // namespace GameDev::Extensions
