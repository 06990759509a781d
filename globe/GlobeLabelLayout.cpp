#include "globe/GlobeLabelLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/TextMeasurer.h"

namespace {

constexpr float MEASURE_SIZE = 100;
constexpr float LINE_HEIGHT = 1.2f;  // ems a line takes on the screen

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

float SmoothStep(float from, float to, float x) {
  const float t = engine::Clamp01((x - from) / (to - from));
  return t * t * (3 - 2 * t);
}

// The em's height on screen, bounded as the renderer bounds it.
float EmPixels(const engine::TextMesh& label, float pixelsPerUnit, float distance) {
  float pixels = label.characterSize * pixelsPerUnit / distance;
  if (label.maxScreenPixels > 0) pixels = std::min(pixels, label.maxScreenPixels);
  if (label.minScreenPixels > 0) pixels = std::max(pixels, label.minScreenPixels);
  return pixels;
}

}  // namespace

void GlobeLabelLayout::Add(engine::TextMesh& label, float priority, engine::TextMesh* shadow, float extent) {
  entries_.push_back({engine::Ref<engine::TextMesh>(&label), engine::Ref<engine::TextMesh>(shadow), priority, extent, {},
                      {}, 0, 0, {}, false});
  order_.push_back(entries_.size() - 1);
  sorted_ = false;
}

engine::Rect GlobeLabelLayout::ScreenRect(const engine::TextMesh& label) const {
  for (const Entry& e : entries_)
    if (e.label.Get() == &label) return e.placed ? e.rect : engine::Rect{};
  return {};
}

engine::Rect GlobeLabelLayout::WantedRect(const engine::TextMesh& label) const {
  for (const Entry& e : entries_)
    if (e.label.Get() == &label) return e.rect;
  return {};
}

float GlobeLabelLayout::WidthInEms(Entry& entry) const {
  const engine::TextMesh& label = *entry.label;
  if (label.text != entry.measuredText || label.font != entry.measuredFont) {
    entry.measuredText = label.text;
    entry.measuredFont = label.font;
    engine::TextLayoutRequest request{label.text, label.font, MEASURE_SIZE, 0, 1};
    entry.widthInEms = engine::TextMeasurer::Current().Layout(request).size.x / MEASURE_SIZE;
  }
  return entry.widthInEms;
}

void GlobeLabelLayout::OnUpdate() { Arrange(FADE_SPEED * engine::Time::RealFrameTime()); }

void GlobeLabelLayout::Arrange(float fadeStep) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Vector3 eye = camera->GetTransform().Position();
  const engine::Vector3 forward = camera->GetTransform().Forward();
  const float pixelsPerUnit = static_cast<float>(engine::Screen::Height()) /
                              (2 * std::tan(glm::radians(camera->fieldOfView) / 2));
  const engine::Vector3 shadowStep =
      (camera->GetTransform().Right() - camera->GetTransform().Up()) * (SHADOW_OFFSET / pixelsPerUnit);
  // Who may stand where: the preferred label first, then by priority.
  if (!sorted_) {
    std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
      const bool pa = entries_[a].label.Get() == preferred_.Get(), pb = entries_[b].label.Get() == preferred_.Get();
      if (pa != pb) return pa;
      return entries_[a].priority > entries_[b].priority;
    });
    sorted_ = true;
  }
  taken_.clear();
  for (std::size_t index : order_) {
    Entry& e = entries_[index];
    e.placed = false;
    e.rect = {};
    if (!e.label) continue;
    engine::TextMesh& label = *e.label;
    float target = 0;
    if (label.IsActiveAndEnabled() && !label.text.empty()) {
      const engine::Vector3 at = label.GetTransform().Position();
      const engine::Vector3 normal = glm::normalize(at - globeCenter);
      const float facing = glm::dot(normal, glm::normalize(eye - at));
      const float distance = glm::dot(at - eye, forward);
      const float fade = SmoothStep(FADE_START, FADE_END, facing);
      if (fade > 0 && distance > 0) {
        const float em = EmPixels(label, pixelsPerUnit, distance);
        const engine::Vector3 centre = camera->WorldToScreenPoint(at);
        const float width = WidthInEms(e) * em + 2 * MARGIN, height = LINE_HEIGHT * em + 2 * MARGIN;
        const float extent = e.extent * pixelsPerUnit / distance;
        if (e.label.Get() == preferred_.Get() || e.extent <= 0 || extent >= MIN_EXTENT_SHARE * width) {
          e.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
          // A wanted place keeps out only the labels of lower priority, so equals do not chain.
          e.placed = std::none_of(taken_.begin(), taken_.end(), [&](const Place& p) {
            return (p.placed || p.priority > e.priority) && Overlap(p.rect, e.rect);
          });
          if (e.placed) target = fade;
          taken_.push_back({e.rect, e.priority, e.placed});
        }
      }
    }
    // A label that loses its place fades out; one turning towards the limb follows it at once.
    if (target >= e.shown) e.shown = std::min(target, e.shown + fadeStep);
    else e.shown = e.placed ? target : std::max(target, e.shown - fadeStep);
    label.alpha = e.shown;
    if (e.shadow) Follow(*e.shadow, label, shadowStep * glm::dot(label.GetTransform().Position() - eye, forward));
  }
}

void GlobeLabelLayout::Follow(engine::TextMesh& shadow, const engine::TextMesh& label, const engine::Vector3& offset) {
  shadow.text = label.text;
  shadow.font = label.font;
  shadow.characterSize = label.characterSize;
  shadow.minScreenPixels = label.minScreenPixels;
  shadow.maxScreenPixels = label.maxScreenPixels;
  shadow.alpha = label.IsActiveAndEnabled() ? label.alpha * SHADOW_OPACITY : 0;
  shadow.GetTransform().SetPosition(label.GetTransform().Position() + offset);
}
