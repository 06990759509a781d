#pragma once
// Moves the main camera along its local z inside the rig and tilts it, easing every frame
// towards the targets the zoom slider's value sets; a two-finger pinch moves the slider.

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "globe/ZoomSlider.h"

// A tilt target for the slider values up to Scale.
struct ValueForScale {
  float Scale = 0;
  float Value = 1;
};

class ZoomController : public engine::Component {
 public:
  static constexpr float EPSILON = 0.01f;
  static constexpr float TIME_SCALE = 6;
  static constexpr float DELAY_ZOOM_TOUCH = 0.4f;

  engine::Ref<engine::Camera> cameraMain;
  engine::Ref<ZoomSlider> zoomSlider;
  float minFov = -500;  // camera local z at value 0
  float maxFov = -200;  // camera local z at value 1
  float minAngleX = 0;
  float maxAngleX = -30;
  std::vector<ValueForScale> midPointsAngle;

  // Raised after every pinch frame.
  static engine::Event<>& ZoomScrolling();

  void ChangeZoom(float value);
  // 0 when farthest, 1 when nearest.
  float CurrentZoomScale() const;
  float TargetZoom() const { return targetZoom_; }
  float TargetAngle() const { return targetAngle_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Pinch();
  void Ease();

  float targetZoom_ = 0, targetAngle_ = 0, delayAngle_ = 0;
};
