// The preference store opened on a file of arbitrary bytes, then read, written and saved.

#include <filesystem>

#include "engine/PrefStore.h"
#include "fuzz/FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  std::error_code ignored;
  std::filesystem::remove_all(run.DataDir(), ignored);
  run.WriteData("prefs.sqlite", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::PrefStore::Open(run.DataDir());
  engine::PrefStore::GetInt("SESSION");
  engine::PrefStore::GetFloat("earthSpeed", 0, 0, 30);
  engine::PrefStore::GetString("uniqueID");
  engine::PrefStore::SetInt("SESSION", 1);
  engine::PrefStore::SetString("uniqueID", "fuzz");
  engine::PrefStore::Save();
  engine::PrefStore::Close();
  return 0;
}
