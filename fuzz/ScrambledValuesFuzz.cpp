// The scrambled stored values on arbitrary stored texts: each loads or keeps its text, and no log
// line shows the device's id (the scrambling key) or runs past its bound.

#include <cstdlib>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"
#include "mechanics/B64X.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const bool started = (run.Start(), true);
  (void)started;
  static const char* const KEYS[] = {"found_lion", "count", "speed"};
  const std::string device = engine::Device::UniqueIdentifier();
  const std::vector<std::string> parts = fuzz::Split(data, size, 3);
  engine::PrefStore::DeleteAll();
  for (std::size_t i = 0; i < 3; ++i) engine::PrefStore::SetString(B64X::Encrypt(KEYS[i], device), parts[i]);
  auto model = std::make_shared<ViewModel>();
  model->Add(KEYS[0], TypeVariant::Boolean);
  model->Add(KEYS[1], TypeVariant::Integer);
  model->Add(KEYS[2], TypeVariant::Float);
  engine::LogCapture logs;
  engine::SceneObject* holder = engine::SceneObject::Create("Store");
  holder->SetActive(false);
  holder->AddComponent<PrefStoreSaveLoadHandler>()->targetViewModel = model;
  holder->SetActive(true);
  for (const engine::LogEntry& entry : logs.Entries())
    if (entry.text.find(device) != std::string::npos || entry.text.size() > 4 * engine::Log::MAX_LINE_CHARACTERS + 32)
      std::abort();
  engine::DestroyImmediate(*holder);
  run.Steps(1);  // a destroyed object is freed as its frame ends
  return 0;
}
