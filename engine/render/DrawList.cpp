#include "engine/render/DrawList.h"

namespace engine {
namespace {

// FNV-1a over the bytes of each value.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  template <class T>
  void Value(const T& value) {
    Bytes(&value, sizeof(T));
  }
  void Text(const std::string& text) {
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  void Material(const engine::Material& m) {
    Value(m.kind);
    Value(m.color);
    Text(m.texture);
    Text(m.nightTexture);
    Value(m.nightAmount);
    Value(m.lit);
    Value(m.transparent);
  }
  void Batch(const DrawBatch& b) {
    Value(b.texture.kind);
    Text(b.texture.picture);
    Value(b.clipped);
    if (b.clipped) Value(b.clip);
    Value(b.vertices.size());
    static_assert(sizeof(DrawVertex) == 14 * sizeof(float), "vertices hash as plain floats");
    Bytes(b.vertices.data(), b.vertices.size() * sizeof(DrawVertex));
    Value(b.runs.size());
    for (const TextRun& run : b.runs) {
      Value(run.pixelSize);
      Value(run.color);
      Value(run.origin);
      Value(run.right);
      Value(run.up);
      Value(run.anchored);
      Value(run.depthAnchor);
      Value(run.glyphs.size());
      for (const DrawGlyph& g : run.glyphs) {
        Value(g.face);
        Value(g.glyph);
        Value(g.pen);
        Value(g.centred);
      }
    }
  }
  std::uint64_t Result() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

}  // namespace

void DrawList::Clear() {
  hasCamera = false;
  stars = false;
  clearColor = {0, 0, 0, 1};
  view = projection = Matrix4(1);
  cameraPosition = Vector3(0);
  lights.clear();
  ambient = 1;
  opaque.clear();
  transparent.clear();
  world.clear();
  interface.clear();
}

std::uint64_t DrawList::Hash() const {
  Hasher h;
  h.Value(width);
  h.Value(height);
  h.Value(hasCamera);
  if (hasCamera) {
    h.Value(stars);
    h.Value(clearColor);
    h.Value(view);
    h.Value(projection);
    h.Value(ambient);
    for (const DrawLight& light : lights) {
      h.Value(light.direction);
      h.Value(light.color);
    }
  }
  for (const auto* draws : {&opaque, &transparent}) {
    h.Value(draws->size());
    for (const MeshDraw& d : *draws) {
      h.Value(d.mesh.get());
      h.Value(d.mesh->version);
      h.Value(d.model);
      h.Material(d.material);
    }
  }
  for (const auto* batches : {&world, &interface}) {
    h.Value(batches->size());
    for (const DrawBatch& b : *batches) h.Batch(b);
  }
  return h.Result();
}

}  // namespace engine
