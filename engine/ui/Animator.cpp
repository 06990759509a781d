/*
 * Plays eased tweens when a boolean parameter changes. SetBool looks up the tweens planned for the
 * new value and copies them into the running list with the property's present value as their
 * start. OnUpdate then advances that list, writes the blended values to the targets and drops what
 * has finished.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Animator::AddTween(const std::string& parameter, bool value, Tween tween) {
  // Tweens for the same parameter and value add up, and adding one starts nothing, even if the
  // parameter already has that value.
  tweens_[{parameter, value}].push_back(std::move(tween));
}

bool Animator::GetBool(const std::string& parameter) const {
  auto it = values_.find(parameter);
  return it != values_.end() && it->second;
}

void Animator::SetBool(const std::string& parameter, bool value) {
  auto it = values_.find(parameter);
  // A parameter not set before differs from one set to false, so a first SetBool with false still
  // starts its tweens.
  if (it != values_.end() && it->second == value) return;
  values_[parameter] = value;
  auto planned = tweens_.find({parameter, value});
  if (planned == tweens_.end()) return;
  for (const Tween& tween : planned->second) {
    // A new tween of the same property of the same element replaces the running one.
    std::erase_if(running_, [&](const Running& r) {
      return r.tween.target == tween.target && r.tween.property == tween.property;
    });
    // Starting from the present value lets a tween that replaces a running one go on without a
    // jump.
    running_.push_back({tween, Read(tween), 0});
  }
}

Vector3 Animator::Read(const Tween& tween) {
  SceneObject* target = tween.target.Get();
  if (!target) return {0, 0, 0};
  switch (tween.property) {
    case TweenProperty::AnchoredPosition: {
      const auto* rect = target->GetComponent<RectTransform>();
      const Vector2 p = rect ? rect->AnchoredPosition() : Vector2(0);
      return {p.x, p.y, 0};
    }
    case TweenProperty::Scale: return target->GetTransform().LocalScale();
    case TweenProperty::Opacity: {
      const auto* group = target->GetComponent<CanvasGroup>();
      return {group ? group->alpha : 1.0f, 0, 0};
    }
  }
  return {0, 0, 0};
}

void Animator::Write(const Tween& tween, const Vector3& value) {
  SceneObject* target = tween.target.Get();
  if (!target) return;
  switch (tween.property) {
    case TweenProperty::AnchoredPosition:
      if (auto* rect = target->GetComponent<RectTransform>()) rect->SetAnchoredPosition({value.x, value.y});
      break;
    case TweenProperty::Scale: target->GetTransform().SetLocalScale(value); break;
    case TweenProperty::Opacity: {
      auto* group = target->GetComponent<CanvasGroup>();
      // Read takes a missing group as opacity 1, so adding one here agrees with the start value.
      if (!group) group = target->AddComponent<CanvasGroup>();
      group->alpha = Clamp01(value.x);
      break;
    }
  }
}

void Animator::OnUpdate() {
  const float dt = useRealTime ? Time::RealFrameTime() : Time::FrameTime();
  for (Running& r : running_) {
    r.elapsed += dt;
    const float t = r.tween.duration > 0 ? Clamp01(r.elapsed / r.tween.duration) : 1;
    // For example, t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    const float eased = t * t * (3 - 2 * t);  // smooth start and stop
    Write(r.tween, r.from + (r.tween.to - r.from) * eased);
  }
  // Removal comes after the write, so a finished tween has already been written with t = 1.
  std::erase_if(running_, [](const Running& r) { return !r.tween.target || r.elapsed >= r.tween.duration; });
}

}  // namespace engine
