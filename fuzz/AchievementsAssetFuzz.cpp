// The achievements asset (flags, achievements, conditions, texts per language) read as the
// achievements screen reads it, then wired as that screen wires it, every flag raised once and
// the flags saved.

#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"
#include "mechanics/Achievements.h"
#include "mechanics/AchievementsAsset.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"
#include "mechanics/ViewModelSaveActivator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const char* const LANGUAGES[] = {"EN", "RU", "AR", "ZZ"};
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // NOTE: each achievement reads its stored state as it is read, so the store is open first.
  run.Start();
  engine::PrefStore::DeleteAll();
  AchievementsAsset asset;
  try {
    asset = AchievementsAsset::Parse(text, LANGUAGES[data[0] % 4]);
  } catch (const std::exception&) {
    return 0;  // a malformed asset: the screen logs it and shows no achievements
  }
  engine::SceneObject* holder = engine::SceneObject::Create("Achievements");
  holder->SetActive(false);
  auto* store = holder->AddComponent<PrefStoreSaveLoadHandler>();
  store->targetViewModel = asset.flags;
  holder->AddComponent<DisabledViewModelSaveActivator>()->viewModelSaveLoadHandler = store;
  auto* achievements = holder->AddComponent<Achievements>();
  achievements->achievements = asset.achievements;
  achievements->targetStats = asset.flags;
  holder->SetActive(true);
  for (const auto& achievement : asset.achievements) {
    achievements->ValidateAchiemevents(achievement->AchievementName());
    achievement->TryUnlock();
  }
  run.Steps(1);
  holder->SetActive(false);  // saves the flags, as the scene closing does
  return 0;
}
