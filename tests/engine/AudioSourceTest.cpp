#include "engine/audio/AudioSource.h"
#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {};

TEST_F(AudioSourceTest, PlaysPausesAndStopsWithoutADevice) {
  auto* source = SceneObject::Create("music")->AddComponent<AudioSource>();
  source->Play();
  EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";
  source->clip = {"world/sounds/music_loop.wav"};
  source->loop = true;
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  source->Owner().SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "a disabled source falls silent";
}

TEST_F(AudioSourceTest, OneShotsWaitForTheBackendButDoNotPileUp) {
  auto* source = SceneObject::Create("clicks")->AddComponent<AudioSource>();
  source->volume = 0.5f;
  for (int i = 0; i < 100; ++i) source->PlayOneShot({"world/sounds/click_open.wav"}, 0.8f);
  source->PlayOneShot({""});
  const auto shots = source->TakeOneShots();
  ASSERT_EQ(shots.size(), 16u);
  EXPECT_FLOAT_EQ(shots.back().volume, 0.4f);
  EXPECT_TRUE(source->TakeOneShots().empty());
}

}  // namespace
