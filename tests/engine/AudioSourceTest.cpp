#include "engine/audio/AudioSource.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioCommands.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
 protected:
  static AudioSource* Music(const char* name) {
    auto* source = SceneObject::Create(name)->AddComponent<AudioSource>();
    source->clip = {"world/sounds/music_loop.wav"};
    source->loop = true;
    return source;
  }
  static std::vector<AudioCommand> Collect() {
    std::vector<AudioCommand> commands;
    AudioCommands::Collect(commands);
    return commands;
  }
};

using Kind = AudioCommand::Kind;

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

TEST_F(AudioSourceTest, TheBackendIsToldWhatChangedOnceByTheSourcesId) {
  AudioSource* music = Music("music");
  music->volume = 0.5f;
  music->Play();
  const std::uint64_t id = music->Id();
  EXPECT_EQ(Collect(), (std::vector<AudioCommand>{{Kind::Play, id, "world/sounds/music_loop.wav", 0.5f, true}}));
  EXPECT_TRUE(Collect().empty()) << "nothing changed since";
  music->volume = 0.25f;
  music->Pause();
  music->PlayOneShot({"world/sounds/click_open.wav"});
  EXPECT_EQ(Collect(), (std::vector<AudioCommand>{{Kind::OneShot, id, "world/sounds/click_open.wav", 0.25f, false},
                                                  {Kind::Volume, id, "", 0.25f, false},
                                                  {Kind::Pause, id, "", 0.25f, false}}));
  music->UnPause();
  music->Stop();
  EXPECT_EQ(Collect(), (std::vector<AudioCommand>{{Kind::Stop, id, "", 0.25f, false}})) << "stopped while paused";
  music->loop = false;
  music->Play();
  Collect();
  AudioCommands::MarkFinished({id});
  EXPECT_FALSE(music->IsPlaying()) << "the clip ended by itself";
  EXPECT_TRUE(Collect().empty()) << "an ended clip needs no stop";
}

TEST_F(AudioSourceTest, ANewSourceWhereAnOldOneWasDoesNotInheritItsSound) {
  AudioSource* old = Music("old");
  old->Play();
  const std::uint64_t oldId = old->Id();
  Collect();
  // Gone and replaced in the same frame, as a scene change does: the new one may take the old address.
  old->PlayOneShot({"world/sounds/click_close.wav"});
  DestroyImmediate(old->Owner());
  AudioSource* replacement = Music("new");
  replacement->Play();
  const std::uint64_t newId = replacement->Id();
  EXPECT_NE(newId, oldId);
  EXPECT_EQ(Collect(), (std::vector<AudioCommand>{{Kind::OneShot, oldId, "world/sounds/click_close.wav", 1, false},
                                                  {Kind::Stop, oldId, "", 1, false},
                                                  {Kind::Play, newId, "world/sounds/music_loop.wav", 1, true}}))
      << "the old one's last click and stop, then the new one's own clip";
  AudioCommands::MarkFinished({oldId});
  EXPECT_TRUE(replacement->IsPlaying()) << "the old one's end is not the new one's";
}

}  // namespace
