#pragma once
// Whether a frame's draw list is drawn, or the picture already shown stays: a list equal to the
// last drawn one is not drawn again, nor one where things only moved by less than a pixel on the
// screen since (a slow spin draws in pixel steps), and a fade is drawn in steps a few frames
// apart. A list that then stays the same for a few frames is drawn as it is, so that the
// picture a still scene rests on is exact.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class RedrawFilter {
 public:
  // A list unchanged for this many builds is drawn as it is, even when it moved less than a
  // pixel or only changed colour since the last drawn one.
  static constexpr int SETTLE_FRAMES = 3;
  // Less movement than this on the screen is not drawn (it accumulates until it shows).
  static constexpr float VISIBLE_SHIFT_PIXELS = 1;
  // A change of colour alone (a step of a fade) is drawn at most every this many builds; a larger
  // change of a channel than FADE_STEP (a highlight, a pop) is drawn at once.
  static constexpr std::uint64_t RECOLOUR_FRAMES = 3;
  static constexpr float FADE_STEP = 0.2f;

  // How a list differs from the last drawn one.
  struct Change {
    float moved = 0;          // the most pixels anything moved; infinite for any other change
    bool recoloured = false;  // something only changed its colour
  };

  // Takes this frame's freshly built list; true when it is to be drawn (forced, the first, settled
  // exactly, moved a pixel, or a fade's step is due).
  bool Shows(const DrawList& built, bool force);
  // The same for a frame whose scene changed nothing a list is built from: `built` is still the
  // list built last (or, once that was drawn, empty), and is not hashed again.
  bool ShowsUnchanged(const DrawList& built);
  // The list is drawn: it becomes the one later lists are compared with (swapped out of `built`).
  void Drawn(DrawList& built);
  const DrawList& LastDrawn() const { return drawn_; }
  // True once the list has been unchanged for SETTLE_FRAMES builds, and so is drawn exactly.
  bool Settled() const { return unchangedFrames_ >= SETTLE_FRAMES; }

 private:
  struct Bounds {
    std::weak_ptr<const Mesh> source;
    std::uint64_t version = 0;
    Vector3 centre{0}, half{0};
    std::uint64_t drawn = 0;  // the count of draws when last in a drawn list
  };
  bool Shows(std::uint64_t hash, const DrawList& built, bool force);
  Change Compare(const DrawList& built);
  Change CompareMeshes(const DrawList& b, const Matrix4& before, const Matrix4& after);
  Change CompareBatches(const DrawList& b, const Matrix4& before, const Matrix4& after) const;
  // Matches b's draws to a's (same mesh and material) into paired_; false when they differ or
  // when draws that traded places overlap on the screen.
  bool Pair(const std::vector<MeshDraw>& a, const std::vector<MeshDraw>& b, const Matrix4& viewProjection);
  // The mesh's box as last drawn; none when it was not drawn or has changed since.
  const Bounds* BoundsOf(const MeshDraw& draw) const;
  // The draw's box on the screen in clip units, none when it reaches behind the camera or its mesh
  // has no bounds.
  std::optional<Rect> ScreenBox(const MeshDraw& draw, const Matrix4& viewProjection) const;

  DrawList drawn_;
  std::map<const Mesh*, Bounds> bounds_;  // of the meshes of the last drawn list
  // Kept from one comparison to the next, so that comparing allocates nothing once they have grown.
  std::vector<const MeshDraw*> paired_;
  std::vector<bool> taken_;
  std::vector<Rect> boxes_;
  std::uint64_t lastHash_ = 0;       // of the last drawn list
  std::uint64_t lastBuiltHash_ = 0;  // of the last built one
  int unchangedFrames_ = 0;          // builds in a row equal to the one before
  std::uint64_t framesBuilt_ = 0, lastDrawnBuild_ = 0, framesDrawn_ = 0;
};

}  // namespace engine
