#pragma once
// Swipe-to-close for panels: while the pointer that pressed the drag area is held, the panel
// follows it vertically (upwards at most offsetUp above its resting height); let go dragged
// down by more than -offsetOfClose, it slides offsetDown further in ten frames, turns
// invisible, goes back to its place and closes; otherwise it springs back. Distances are in
// units of the interface canvas.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

class AbstractSwipeClose : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  float offsetOfClose = -100;
  float offsetUp = 25;
  float offsetDown = -500;

  bool isActive = false;
  engine::Vector2 startPos{0, 0};
  engine::Vector2 localPosition{0, 0};
  float delayYcoordinate = 0;
  float coordinateYWithPanel = 0;

  void OnDown();
  void OnUp();
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  bool IsClosing() const { return closing_ != 0; }

 protected:
  // The moved elements; the first is the one whose height is measured.
  virtual std::vector<engine::RectTransform*> Moved() const = 0;
  virtual void Close() = 0;
  // Stretches what should fill its parent, when enabled.
  virtual void Prepare() {}

  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Routine Closing(float d);
  void MoveBy(float dy) const;
  float Height() const;
  // The pointer in canvas units.
  engine::Vector2 PointerLocal() const;

  std::vector<float> restingHeights_;
  engine::RoutineId closing_ = 0;
};
