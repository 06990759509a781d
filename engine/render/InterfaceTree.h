#pragma once
// The interface's active objects in drawing order (canvases in sort order, each tree depth
// first), with what each draws: its enabled groups, images and texts in the order they were
// added, and its mask. Gathered again only when the scene's structure or the canvases' order
// changes, so that a build walks it without looking for components.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class Image;
class RectMask;
class Text;
class Transform;

class InterfaceTree {
 public:
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  struct Node {
    std::size_t parent = NONE;
    std::size_t end = 0;  // one past the last of its descendants
    std::size_t firstGroup = 0, groupCount = 0;
    std::size_t firstDrawn = 0, drawnCount = 0;
    const RectMask* mask = nullptr;  // enabled
  };
  // An image or a text (the other is null).
  struct Drawn {
    const Image* image = nullptr;
    const Text* text = nullptr;
  };

  // Gathers again when the structure or the canvases' order changed since the last call.
  void Refresh(const std::vector<Canvas*>& canvases);
  const std::vector<Node>& Nodes() const { return nodes_; }
  const CanvasGroup& Group(std::size_t index) const { return *groups_[index]; }
  const Drawn& DrawnAt(std::size_t index) const { return drawn_[index]; }

 private:
  void Gather(const Transform& t, std::size_t parent);

  std::uint64_t structure_ = 0;
  std::vector<const Canvas*> canvases_;
  std::vector<Node> nodes_;
  std::vector<const CanvasGroup*> groups_;
  std::vector<Drawn> drawn_;
};

}  // namespace engine
