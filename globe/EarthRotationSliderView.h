#pragma once
// Shows the globe's angle about its axis as a time of day: a filled bar with a handle, a clock
// in the culture's short time format and one of five day-part icons.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/AbstractRendererView.h"

enum class DayParts { night = 0, morning = 1, day = 2, evening = 3, nightfall = 4 };

class EarthRotationSliderView : public engine::Component {
 public:
  static constexpr int DAY_PART_COUNT = 5;
  static constexpr float MIN_ANGLE = 0;
  static constexpr float MAX_ANGLE = 360;
  static constexpr const char* TIME_PATTERN = "t";

  engine::Ref<engine::Image> slider;
  engine::Ref<engine::RectTransform> sliderHandle;
  engine::Ref<engine::Text> timeLabel;
  std::vector<engine::Ref<AbstractRendererView>> handles;

  void SetSliderView();
  DayParts LastSettedDaypart() const { return lastSettedDaypart_; }

 protected:
  void OnStart() override;

 private:
  void ShowDayPart(int part);
  DayParts lastSettedDaypart_ = DayParts::night;
  // The minute of the day the label shows, and in which culture; −1 before the first.
  int shownMinute_ = -1;
  std::string shownCulture_;
};
