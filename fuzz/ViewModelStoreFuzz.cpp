// The view-model store on arbitrary stored bytes: rows under plain or scrambled keys, read by the
// scrambled accessors and loaded into a view model of flags, counts and a float; and the
// unscrambling itself on any text.

#include <cstdlib>

#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"
#include "mechanics/B64X.h"
#include "mechanics/PrefStoreHelper.h"
#include "mechanics/PrefStoreSaveLoadHandler.h"

namespace {

const char* const KEYS[] = {"found_lion", "found_eiffel", "count", "speed"};

std::shared_ptr<ViewModel> Model() {
  auto model = std::make_shared<ViewModel>();
  model->Add(KEYS[0], TypeVariant::Boolean);
  model->Add(KEYS[1], TypeVariant::Boolean);
  model->Add(KEYS[2], TypeVariant::Integer);
  model->Add(KEYS[3], TypeVariant::Float);
  return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const bool started = (run.Start(), true);
  (void)started;
  const std::string device = engine::Device::UniqueIdentifier();
  const auto parts = fuzz::Split(data, size, 16, false);

  const std::string& anyText = parts[0];
  try {
    B64X::Decrypt(anyText, device);
  } catch (const std::invalid_argument&) {
  }
  if (B64X::Decrypt(B64X::Encrypt(anyText, anyText), anyText) != anyText) std::abort();

  // Rows: a selector byte then the value; the selector names the key and whether key and value
  // are scrambled.
  engine::PrefStore::DeleteAll();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    const std::uint8_t selector = static_cast<std::uint8_t>(parts[i][0]);
    const std::string key = KEYS[selector % 4];
    const std::string value = parts[i].substr(1);
    engine::PrefStore::SetString(selector & 4 ? B64X::Encrypt(key, device) : key,
                                 selector & 8 ? B64X::Encrypt(value, device) : value);
  }
  for (const char* key : KEYS) {
    try {
      PrefStoreHelper::GetString(key, "");
      PrefStoreHelper::GetInt(key, 0);
    } catch (const std::invalid_argument&) {
    }
  }

  const std::shared_ptr<ViewModel> model = Model();
  engine::SceneObject* holder = engine::SceneObject::Create("Store");
  holder->SetActive(false);
  auto* handler = holder->AddComponent<PrefStoreSaveLoadHandler>();
  handler->targetViewModel = model;
  holder->SetActive(true);
  model->GetBoolean(KEYS[0])->Value();
  model->GetInteger(KEYS[2])->Value();
  model->GetFloat(KEYS[3])->Value();
  handler->Save();
  engine::DestroyImmediate(*holder);
  return 0;
}
