#include "panels/MoreInfoButton.h"

#include <cmath>

void MoreInfoButton::OnButtonClicked() {
  StopRoutine(scroll_);
  scroll_ = StartRoutine(Scroll());
}

engine::Routine MoreInfoButton::Scroll() {
  if (!contentRect) co_return;
  float remembered = contentRect->AnchoredPosition().y;
  do {
    engine::Vector2 position = contentRect->AnchoredPosition();
    position.y += MOVESPEED;
    contentRect->SetAnchoredPosition(position);
    remembered = position.y;
    co_await engine::FixedStep();
  } while (contentRect && std::abs(contentRect->AnchoredPosition().y - remembered) < MOVESPEED / 2);
  scroll_ = 0;
}
