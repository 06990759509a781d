#include "globe/EarthRotationSliderView.h"

#include <cmath>
#include <cstdint>

#include "engine/Bidi.h"
#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "globe/EarthRotationController.h"

using Earth::Rotation::EarthRotationController;

void EarthRotationSliderView::OnStart() {
  if (auto* controller = EarthRotationController::Instance())
    Listen(controller->OnRotationChanged, [this] { SetSliderView(); });
}

void EarthRotationSliderView::SetSliderView() {
  if (!slider) return;
  const auto* controller = EarthRotationController::Instance();
  const float a = controller ? controller->RotationAngle().y : 0;
  const float fill = (a - (a > MAX_ANGLE ? MAX_ANGLE : 0)) / MAX_ANGLE;
  slider->SetFillAmount(fill);
  if (sliderHandle) {
    sliderHandle->anchorMin.x = fill;
    sliderHandle->anchorMax.x = fill;
  }
  ShowDayPart(static_cast<int>(fill * DAY_PART_COUNT));
  if (!timeLabel) return;
  try {
    // A day is 864,000,000,000 ticks of 100 ns; the product is taken in single precision.
    const float product = fill * 864000000000.0f;
    const auto ticks = static_cast<std::int64_t>(product);
    const std::int64_t seconds = ticks / 10000000;
    const int minute = static_cast<int>(seconds / 60 % (24 * 60));
    if (minute == shownMinute_ && engine::Device::CultureName() == shownCulture_) return;
    // Arabic times mix right-to-left letters with digits: the label shows them in display order.
    timeLabel->text = engine::Bidi::ForDisplay(
        engine::Culture::FormatShortTime(minute / 60, minute % 60, engine::Device::CultureName()));
    shownMinute_ = minute;
    shownCulture_ = engine::Device::CultureName();
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    timeLabel->text.clear();
    shownMinute_ = -1;
  }
}

void EarthRotationSliderView::ShowDayPart(int part) {
  if (part == static_cast<int>(lastSettedDaypart_)) return;
  for (auto& icon : handles)
    if (icon) icon->CloseView();
  if (part < static_cast<int>(handles.size()) && handles[part]) handles[part]->ShowView();
  lastSettedDaypart_ = static_cast<DayParts>(part);
}
