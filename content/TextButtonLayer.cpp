/*
 * Decides at start, from one stored integer per layer, whether the mark shows; the first press
 * hides it, stores 1 and stops listening.
 */
#include "content/TextButtonLayer.h"

#include "engine/PrefStore.h"
#include "engine/SceneObject.h"

std::string TextButtonLayer::Key(ControllerLayers::TypeLayer type) {
  return NEW_LAYER_CLICK + ControllerLayers::Name(type);
}

void TextButtonLayer::OnCreate() { button = Owner().GetComponent<engine::Button>(); }

void TextButtonLayer::OnStart() {
  // Any stored value other than 1 counts as not yet pressed.
  isActive = engine::PrefStore::GetInt(Key(typeLayer)) != 1;
  if (text) text->Owner().SetActive(isActive);
  if (isActive && button) press_ = button->onClick.Connect([this] { DisableText(); });
}

void TextButtonLayer::DisableText() {
  isActive = false;
  if (text) text->Owner().SetActive(false);
  engine::PrefStore::SetInt(Key(typeLayer), 1);
  engine::PrefStore::Save();
  press_.Reset();
}
