#pragma once
// The fields a draw list is built from, per kind of component, and a kept copy of them for a list
// of components. A field that draws and is not named here is not seen to change.

#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

inline auto DrawnFields(const Camera& c) {
  return std::tie(c.fieldOfView, c.nearClip, c.farClip, c.background, c.clearColor);
}
inline auto DrawnFields(const Light& l) { return std::tie(l.type, l.color, l.intensity, l.ambient); }
inline auto DrawnFields(const MeshRenderer& r) {
  static const Material NONE;
  return std::tuple<const std::shared_ptr<Mesh>&, std::uint64_t, bool, const Material&>(
      r.mesh, r.mesh ? r.mesh->version : 0, r.material != nullptr, r.material ? *r.material : NONE);
}
inline auto DrawnFields(const ParticleEffect& p) {
  return std::tie(p.color, p.maxParticleSize, p.hiddenRadius, p.playing);
}
inline auto DrawnFields(const TextMesh& t) {
  return std::tie(t.text, t.characterSize, t.color, t.font, t.facing, t.minScreenPixels, t.maxScreenPixels, t.alpha);
}
inline auto DrawnFields(const Canvas& c) {
  return std::tie(c.sortOrder, c.scaleFactor, c.referenceResolution, c.matchWidthOrHeight, c.minScale, c.maxScale);
}
inline auto DrawnFields(const CanvasGroup& g) { return std::tie(g.alpha, g.ignoreParentGroups); }
inline auto DrawnFields(const RectTransform& r) {
  return std::tie(r.anchorMin, r.anchorMax, r.pivot, r.offsetMin, r.offsetMax);
}
inline auto DrawnFields(const Image& i) {
  return std::tuple<const SpriteRef&, const ImageType&, const FillMethod&, const int&, const bool&, float,
                    const Vector4&>(i.sprite, i.type, i.fillMethod, i.fillOrigin, i.preserveAspect, i.FillAmount(),
                                    i.color);
}
inline auto DrawnFields(const Text& t) {
  return std::tie(t.text, t.font, t.fontSize, t.lineSpacing, t.alignment, t.wrap, t.color);
}

// The components of a list as last seen, each with a copy of its drawn fields.
template <class T>
class KeptFields {
 public:
  // Whether the list or a field of its components differs from the copy; the copy follows it.
  bool Changed(const std::vector<T*>& items) {
    bool changed = items.size() != items_.size();
    items_.resize(items.size());
    fields_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items_[i] == items[i] && fields_[i] == DrawnFields(*items[i])) continue;
      changed = true;
      items_[i] = items[i];
      fields_[i] = DrawnFields(*items[i]);
    }
    return changed;
  }

 private:
  template <class... A>
  static std::tuple<std::remove_cvref_t<A>...> Copy(const std::tuple<A...>&);
  using Fields = decltype(Copy(DrawnFields(std::declval<const T&>())));

  std::vector<const T*> items_;
  std::vector<Fields> fields_;
};

}  // namespace engine
