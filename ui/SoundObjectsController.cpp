#include "ui/SoundObjectsController.h"

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

void SoundObjectsController::OnStart() { StartRoutine(PlayShip()); }

engine::Routine SoundObjectsController::PlayShip() {
  for (;;) {
    engine::AudioSource* source = nullptr;
    if (GetTransform().ChildCount() > 0) source = GetTransform().GetChild(0).Owner().GetComponent<engine::AudioSource>();
    if (!source) throw engine::NullReferenceError("no audio source on the first child of \"" + Owner().Name() + "\"");
    source->clip = ship;
    source->Play();
    co_await engine::Seconds(engine::RandomRange(minTime, maxTime));
  }
}
