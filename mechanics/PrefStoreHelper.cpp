#include "mechanics/PrefStoreHelper.h"

#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "mechanics/B64X.h"
#include "mechanics/PropertyText.h"

namespace PrefStoreHelper {
namespace {

std::string Scramble(const std::string& text) { return B64X::Encrypt(text, engine::Device::UniqueIdentifier()); }
std::string Unscramble(const std::string& text) { return B64X::Decrypt(text, engine::Device::UniqueIdentifier()); }

// The raw text under the scrambled key, after moving a plain entry there.
template <class Migrate>
std::string ReadScrambled(const std::string& key, const std::string& defaultText, Migrate migrate) {
  if (engine::PrefStore::HasKey(key)) {
    migrate();
    engine::PrefStore::DeleteKey(key);
    engine::PrefStore::Save();
  }
  return Unscramble(engine::PrefStore::GetString(Scramble(key), Scramble(defaultText)));
}

}  // namespace

bool HasKey(const std::string& key) {
  return engine::PrefStore::HasKey(key) || engine::PrefStore::HasKey(Scramble(key));
}

void SetString(const std::string& key, const std::string& value) {
  engine::PrefStore::SetString(Scramble(key), Scramble(value));
  engine::PrefStore::Save();
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
  return ReadScrambled(key, defaultValue, [&] { SetString(key, engine::PrefStore::GetString(key)); });
}

void SetInt(const std::string& key, std::int32_t value) { SetString(key, std::to_string(value)); }

std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) {
  const std::string text = ReadScrambled(key, std::to_string(defaultValue),
                                         [&] { SetInt(key, engine::PrefStore::GetInt(key)); });
  return PropertyText::Parse<int>(text);
}

}  // namespace PrefStoreHelper
