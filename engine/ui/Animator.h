#pragma once
// Boolean parameters whose changes start tweens of an element's position, scale or opacity.
// The scene builder says, for each parameter value, what moves where and how fast.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class TweenProperty { AnchoredPosition, Scale, Opacity };

struct Tween {
  Ref<SceneObject> target;  // the element whose property moves
  TweenProperty property = TweenProperty::Opacity;
  Vector3 to{0, 0, 0};      // position (x, y), scale (x, y, z) or opacity (x)
  float duration = 0.25f;   // seconds
};

class Animator : public Component {
 public:
  // Real time keeps the tweens running while the game clock is paused.
  bool useRealTime = true;

  // What happens when the parameter becomes `value`.
  void AddTween(const std::string& parameter, bool value, Tween tween);
  // Starts the parameter's tweens for the value when it changes (or is set the first time).
  void SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const;
  bool IsAnimating() const { return !running_.empty(); }

 protected:
  void OnUpdate() override;

 private:
  struct Running {
    Tween tween;
    Vector3 from;
    float elapsed = 0;
  };
  static Vector3 Read(const Tween& tween);
  static void Write(const Tween& tween, const Vector3& value);

  std::map<std::string, bool> values_;
  std::map<std::pair<std::string, bool>, std::vector<Tween>> tweens_;
  std::vector<Running> running_;
};

}  // namespace engine
