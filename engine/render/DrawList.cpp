#include "engine/render/DrawList.h"

#include <cstring>

namespace engine {
namespace {

// Mixes the bytes of each value, eight at a time.
class Hasher {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Mix(word);
    }
    std::uint64_t rest = 0;
    if (size > i) std::memcpy(&rest, bytes + i, size - i);  // an empty text may have no storage
    Mix(rest ^ (static_cast<std::uint64_t>(size - i) << 56));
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
      Value(run.centred);
      Value(run.anchored);
      Value(run.depthAnchor);
      Value(run.glyphs.size());
      static_assert(sizeof(DrawGlyph) == 16, "glyphs hash as plain bytes");
      Bytes(run.glyphs.data(), run.glyphs.size() * sizeof(DrawGlyph));
    }
  }
  std::uint64_t Result() const { return hash_; }

 private:
  void Mix(std::uint64_t word) {
    hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 32;
  }

  std::uint64_t hash_ = 1469598103934665603ull;
};

// Moves the items into the spares, the first to be taken back first.
template <class T>
void Spare(std::vector<T>& items, std::vector<T>& spares) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) spares.push_back(std::move(*it));
  items.clear();
}

// The last spare, or a new item.
template <class T>
T Take(std::vector<T>& spares) {
  if (spares.empty()) return T{};
  T item = std::move(spares.back());
  spares.pop_back();
  return item;
}

}  // namespace

void DrawList::Clear() {
  hasCamera = false;
  stars = false;
  clearColor = {0, 0, 0, 1};
  view = projection = Matrix4(1);
  cameraPosition = Vector3(0);
  lights.clear();
  ambient = 1;
  for (std::vector<MeshDraw>* draws : {&transparent, &opaque})
    for (MeshDraw& draw : *draws) draw.mesh.reset();  // a spare holds no mesh alive
  Spare(transparent, spareDraws_);
  Spare(opaque, spareDraws_);
  for (std::vector<DrawBatch>* batches : {&interface, &world})
    for (auto it = batches->rbegin(); it != batches->rend(); ++it) {
      for (TextRun& run : it->runs) run.glyphs.clear();
      Spare(it->runs, spareRuns_);
      it->vertices.clear();
    }
  Spare(interface, spareBatches_);
  Spare(world, spareBatches_);
}

DrawBatch& DrawList::AddBatch(std::vector<DrawBatch>& batches, DrawTextureKind kind, std::string_view picture,
                              bool clipped, const Rect& clip) {
  DrawBatch& batch = batches.emplace_back(Take(spareBatches_));
  batch.texture.kind = kind;
  batch.texture.picture = picture;
  batch.clipped = clipped;
  batch.clip = clipped ? clip : Rect{};
  return batch;
}

TextRun& DrawList::AddRun(DrawBatch& batch) {
  TextRun& run = batch.runs.emplace_back(Take(spareRuns_));
  std::vector<DrawGlyph> glyphs = std::move(run.glyphs);
  run = TextRun{};
  run.glyphs = std::move(glyphs);
  return run;
}

MeshDraw& DrawList::AddDraw(std::vector<MeshDraw>& draws) { return draws.emplace_back(Take(spareDraws_)); }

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
