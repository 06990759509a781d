#include <algorithm>

#include "app/UserSettings.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "tests/harness/EngineTest.h"
#include "ui/AudioController.h"
#include "ui/MusicController.h"
#include "ui/MusicPlayer.h"
#include "ui/MusicValueController.h"
#include "ui/SoundObjectsController.h"
#include "ui/SoundValueController.h"
#include "ui/SoundValueEdit.h"

using namespace engine;
using namespace AudioManagement;

namespace {

class AudioTest : public testing_support::EngineTest {
 protected:
  template <class T>
  T* SliderWith(const char* name) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<Slider>();
    return o->AddComponent<T>();
  }
  AudioSource* Effect(const char* name, float maxValue) {
    SceneObject* o = SceneObject::Create(name);
    auto* source = o->AddComponent<AudioSource>();
    auto* edit = o->AddComponent<SoundValueEdit>();
    edit->audioSource = source;
    edit->maxValue = maxValue;
    return source;
  }
};

TEST_F(AudioTest, SlidersStartFromTheStoredVolumesAndEveryEffectFollowsAtOnce) {
  SceneObject::Create("AudioController")->AddComponent<AudioController>();
  AudioSource* door = Effect("door", 0.5f);
  AudioSource* music = Effect(AudioController::MUSIC_PLAYER_NAME, 0.8f);
  auto* sound = SliderWith<SoundValueController>("SoundSlider");
  auto* tune = SliderWith<MusicValueController>("MusicSlider");
  Step();
  EXPECT_FLOAT_EQ(sound->slider->Value(), 1) << "never stored: the settings' default";
  EXPECT_FLOAT_EQ(tune->slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(door->volume, 0.5f);
  sound->slider->SetValue(0.4f);
  EXPECT_FLOAT_EQ(PrefStore::GetFloat("sound"), 0.4f);
  EXPECT_FLOAT_EQ(door->volume, 0.2f);
  EXPECT_FLOAT_EQ(music->volume, 0.8f) << "the music player's source keeps its volume";
  AudioSource* later = Effect("horn", 0.5f);
  Step();
  EXPECT_FLOAT_EQ(later->volume, 0.2f) << "a source added later gets the volume in force";

  PrefStore::Save();
  Restart();
  PrefStore::SetFloat("music", 7);  // damaged: brought into the range
  SceneObject::Create("AudioController")->AddComponent<AudioController>();
  AudioSource* next = Effect("door", 1);
  tune = SliderWith<MusicValueController>("MusicSlider");
  Step();
  EXPECT_FLOAT_EQ(next->volume, 0.4f) << "the stored volume in the next run";
  EXPECT_FLOAT_EQ(tune->slider->Value(), 1);
}

TEST_F(AudioTest, MusicFollowsTheMusicSliderAndASecondPlayerGoesAway) {
  SceneObject* first = SceneObject::Create("MusicPlayer");
  auto* source = first->AddComponent<AudioSource>();
  source->clip = {"world/sounds/music_loop.wav"};
  first->AddComponent<MusicPlayer>();
  first->AddComponent<MusicController>();
  SceneObject* second = SceneObject::Create("MusicPlayer");
  second->AddComponent<AudioSource>();
  second->AddComponent<MusicPlayer>();
  Ref<SceneObject> gone(second);
  Step();
  EXPECT_FALSE(gone);
  EXPECT_EQ(MusicPlayer::Instance()->Owner().Name(), "MusicPlayer");
  MusicValueController::OnMusicVolumeChanged().Raise(0.3f);
  EXPECT_FLOAT_EQ(source->volume, 0.3f);
  MusicPlayer::Instance()->Play();
  MusicController::Pause();
  EXPECT_TRUE(source->IsPaused());
  MusicController::Play();
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheShipSoundsAgainBetweenMinAndMaxSecondsOfGameTime) {
  SceneObject* ships = SceneObject::Create("SoundObjects");
  auto* horn = SceneObject::Create("Ship", &ships->GetTransform())->AddComponent<AudioSource>();
  auto* controller = ships->AddComponent<SoundObjectsController>();
  controller->ship = {"world/sounds/ship_horn.wav"};
  const double frame = 0.05;
  std::uint64_t plays = 0;
  double last = -1, shortest = 1e9, longest = 0;
  for (int i = 0; i < 4000; ++i) {
    Step(1, frame);
    if (horn->PlayCount() == plays) continue;
    plays = horn->PlayCount();
    const double now = Time::GameTime();
    if (last >= 0) {
      shortest = std::min(shortest, now - last);
      longest = std::max(longest, now - last);
    }
    last = now;
  }
  EXPECT_EQ(horn->clip.path, "world/sounds/ship_horn.wav");
  EXPECT_GE(plays, 10u);
  EXPECT_GE(shortest, 5 - frame);
  EXPECT_LE(longest, 20 + frame);
}

}  // namespace
