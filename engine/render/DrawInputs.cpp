#include "engine/render/DrawInputs.h"

#include "engine/EnabledList.h"
#include "engine/SceneObject.h"
#include "engine/SceneVersion.h"
#include "engine/Screen.h"

namespace engine {
namespace {

struct InterfaceLists {
  std::vector<Canvas*>& canvases;
  std::vector<CanvasGroup*>& groups;
  std::vector<RectTransform*>& rects;
  std::vector<Image*>& images;
  std::vector<Text*>& texts;
};

template <class T>
void Gather(const SceneObject& object, std::vector<T*>& out) {
  object.ForEachComponent<T>([&](T& c) {
    if (c.IsActiveAndEnabled()) out.push_back(&c);
  });
}

void GatherTree(const Transform& t, const InterfaceLists& lists) {
  const SceneObject& object = t.Owner();
  if (!object.ActiveInHierarchy()) return;
  Gather(object, lists.canvases);
  Gather(object, lists.groups);
  Gather(object, lists.rects);
  Gather(object, lists.images);
  Gather(object, lists.texts);
  for (const Transform* child : t.Children()) GatherTree(*child, lists);
}

}  // namespace

void DrawInputs::GatherInterface() {
  const InterfaceLists lists{canvasList_, groupList_, rectList_, imageList_, textList_};
  canvasList_.clear();
  groupList_.clear();
  rectList_.clear();
  imageList_.clear();
  textList_.clear();
  for (const Canvas* canvas : Canvas::InDrawOrder()) GatherTree(canvas->GetTransform(), lists);
}

bool DrawInputs::Changed() {
  bool changed = false;
  if (structure_ != SceneVersion::Structure()) {
    structure_ = SceneVersion::Structure();
    GatherInterface();
    changed = true;
  }
  if (transforms_ != SceneVersion::Transforms() || width_ != Screen::Width() || height_ != Screen::Height() ||
      dpi_ != Screen::Dpi()) {
    transforms_ = SceneVersion::Transforms();
    width_ = Screen::Width();
    height_ = Screen::Height();
    dpi_ = Screen::Dpi();
    changed = true;
  }
  cameraList_.clear();
  if (Camera* camera = Camera::Main()) cameraList_.push_back(camera);
  // Every copy is brought up to date, even once a change is found.
  changed |= camera_.Changed(cameraList_);
  changed |= lights_.Changed(EnabledList<Light>::Of());
  changed |= meshes_.Changed(EnabledList<MeshRenderer>::Of());
  changed |= glows_.Changed(EnabledList<ParticleEffect>::Of());
  changed |= labels_.Changed(EnabledList<TextMesh>::Of());
  changed |= canvases_.Changed(canvasList_);
  changed |= groups_.Changed(groupList_);
  changed |= rects_.Changed(rectList_);
  changed |= images_.Changed(imageList_);
  changed |= texts_.Changed(textList_);
  return changed;
}

}  // namespace engine
