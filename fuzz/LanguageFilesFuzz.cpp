// Both language-file parsers: the language list, the English and the German word files (one
// "key: word" file each) and the tab-separated table, read as the key-to-word service starts.

#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"
#include "localization/Localizator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  if (size == 0) return 0;
  const int parser = data[0] % 2;
  const auto parts = fuzz::Split(data + 1, size - 1, 4);
  run.WriteResource("Languages.txt", parts[0]);
  run.WriteResource("Languages/EN.txt", parts[1]);
  run.WriteResource("Languages/DE.txt", parts[2]);
  run.WriteResource("localization.txt", parts[3]);
  run.Start("German");
  engine::SceneObject* object = engine::SceneObject::Create("Localizator");
  object->SetActive(false);
  object->AddComponent<LocalizeSpace::Localizator>()->ParserIndex = parser;
  object->SetActive(true);
  run.Steps(2);
  return 0;
}
