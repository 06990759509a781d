/*
 * Checks how preferences, volumes, the session count, kept lights, the quit key and the category
 * identifiers behave. The settings tests go in through one interface and read back through
 * PrefStore, so they rest on the exact key names and on those keys being unset when a test begins.
 * Tests that need a scene load or a key event call Step between their actions, because both take
 * effect as frames run.
 */
#include <cmath>
#include <limits>

#include "app/BoolPrefStore.h"
#include "app/Definitions.h"
#include "app/QuitManager.h"
#include "app/SessionsCounter.h"
#include "app/SettingsConfig.h"
#include "app/UndestroyableLight.h"
#include "app/UserSettings.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/harness/EngineTest.h"

using namespace engine;

namespace {

class SettingsTest : public testing_support::EngineTest {};

TEST_F(SettingsTest, FlagsWriteTheirDefaultOnFirstRead) {
  EXPECT_TRUE(BoolPrefStore::GetBool("AnimalsActive", true));
  EXPECT_EQ(PrefStore::GetInt("AnimalsActive", -1), 1);
  EXPECT_TRUE(BoolPrefStore::GetBool("AnimalsActive", false)) << "the stored value wins";
  // With no second argument the default is false, and this read also creates the key.
  EXPECT_FALSE(BoolPrefStore::GetBool("FloraActive"));
  EXPECT_TRUE(PrefStore::HasKey("FloraActive"));
  PrefStore::SetInt("PeoplesActive", 2);
  EXPECT_FALSE(BoolPrefStore::GetBool("PeoplesActive", true)) << "only 1 is true";
  EXPECT_FALSE(BoolPrefStore::SetBool("PeoplesActive", false));
  EXPECT_EQ(PrefStore::GetInt("PeoplesActive"), 0);
}

TEST_F(SettingsTest, VolumesStoreBeforeTheyAnnounce) {
  // A start value outside the volume range, so a handler that is not called cannot pass for one
  // that is.
  float seen = -1;
  // The handler reads through the getter, so it sees 0.7 only if the new volume is stored before
  // the event is raised.
  UserSettings::MusicVolumeChanged().Subscribe([&] { seen = UserSettings::MusicVolume(); });
  EXPECT_EQ(SettingsConfig::Shipped()->MusicVolume, 0.5f);
  EXPECT_EQ(UserSettings::MusicVolume(), 0.5f) << "never stored: what the slider shows";
  UserSettings::SetMusicVolume(0.7f);
  EXPECT_FLOAT_EQ(seen, 0.7f);
  EXPECT_FLOAT_EQ(PrefStore::GetFloat("music"), 0.7f);
  int sounds = 0;
  UserSettings::SoundVolumeChanged().Subscribe([&] { ++sounds; });
  UserSettings::SetSoundVolume(0.2f);
  EXPECT_EQ(sounds, 1);
  EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), 0.2f);
}

TEST_F(SettingsTest, ADamagedStoredVolumeReadsWithinTheRange) {
  const struct {
    float stored;
    // What the getter returns: 1.7 is cut to 1 and -0.5 to 0, while 0.25 passes unchanged. NaN
    // fails every ordered comparison, so its result of 1 needs a row of its own.
    float read;
  } cases[] = {{1.7f, 1}, {3, 1}, {-0.5f, 0}, {0.25f, 0.25f},
               {std::numeric_limits<float>::quiet_NaN(), 1}, {std::numeric_limits<float>::infinity(), 1}};
  for (const auto& c : cases) {
    // Written straight to the store, past SetSoundVolume, to put a value there that the getter
    // must correct.
    PrefStore::SetFloat("sound", c.stored);
    EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), c.read) << c.stored;
  }
  PrefStore::SetString("music", "loud");
  EXPECT_FLOAT_EQ(UserSettings::MusicVolume(), 0.5f) << "a text reads as the default";
}

TEST_F(SettingsTest, EachSessionsCounterCountsARun) {
  SceneObject::Create("a")->AddComponent<SessionsCounter>();
  SceneObject::Create("b")->AddComponent<SessionsCounter>();
  // Read without a Step, so each component has to count itself as it is added.
  EXPECT_EQ(SessionsCounter::Count(), 2);
}

TEST_F(SettingsTest, KeptLightsAreNotDuplicatedWhenASceneLoadsAgain) {
  SceneManager::SetBuildList({{"Lit", [] { SceneObject::Create("Sun")->AddComponent<UndestroyableLight>(); }}});
  SceneManager::LoadScene(0);
  Step();
  // The second load runs the build function again and makes another Sun; one of the two has to go.
  SceneManager::LoadScene(0);
  Step();
  int suns = 0;
  for (auto* light : FindObjectsOfType<UndestroyableLight>()) suns += light->Owner().Name() == "Sun";
  EXPECT_EQ(suns, 1);
}

TEST_F(SettingsTest, EscapeAsksForTheQuitPopup) {
  int asked = 0;
  QuitManager::OnPopupCall().Subscribe([&] { ++asked; });
  SceneObject::Create("quit")->AddComponent<QuitManager>();
  Step();
  // Press and release fall in separate frames, and the pair must ask once, not once a frame.
  Input::QueueKey(Key::Escape, true);
  Step();
  Input::QueueKey(Key::Escape, false);
  Step();
  EXPECT_EQ(asked, 1);
}

TEST(DefinitionsTest, CategoryIdentifiersNameTheirKinds) {
  struct Case {
    const char* id;
    bool country, sight, animal;
  };
  // The empty identifier belongs to no kind. The last row is the first one in capitals, which must
  // not match: the comparison respects case.
  for (const Case& c : {Case{"5fb39fc287760fde635ab186", true, false, false}, Case{"5fbcc48c44dea2c519d66e14", true, false, false},
                        Case{"5fb4d5df87760f44c75ac6a4", false, true, false}, Case{"5fbcc49144dea26aecd66e20", false, true, false},
                        Case{"610915c78b8ed54ce294e37a", false, false, true}, Case{"", false, false, false},
                        Case{"5FB39FC287760FDE635AB186", false, false, false}}) {
    EXPECT_EQ(Definitions::IsCountry(c.id), c.country) << c.id;
    EXPECT_EQ(Definitions::IsSight(c.id), c.sight) << c.id;
    EXPECT_EQ(Definitions::IsAnimal(c.id), c.animal) << c.id;
  }
}

}  // namespace
