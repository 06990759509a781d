#pragma once
// The "Find it!" game of the main scene: its button in the top bar, the menu (what to find,
// where, how hard), the question bar of a round and the card at its end.

#include "engine/SceneObject.h"
#include "game/FindItGame.h"
#include "scenes/GlobeCountries.h"
#include "scenes/GlobeObjects.h"
#include "ui/AbstractCanvasView.h"

namespace scenes {

// What the rest of the screen gives way to: the game and its menu.
struct GameParts {
  engine::Ref<FindIt::FindItGame> game;
  engine::Ref<AbstractCanvasView> menu;
};

// Taps come through `catcher`; while a round runs, the names and objects on the globe are hidden
// and a tap opens no country.
GameParts BuildGame(engine::SceneObject& canvas, engine::SceneObject& catcher, engine::SceneObject& earth,
                    const Countries& countries, const GlobeObjectGroups& objects);

}  // namespace scenes
