// The XML string tables "loc", "user_loc" and "fake_update_loc" read by the bracketed-key
// localizer, then a text of bracketed keys localized in the device's language.

#include "config/LumoParseJsonConfig.h"
#include "fuzz/FuzzRun.h"
#include "localization/XmlLocalizator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static const char* const DEVICES[] = {"English", "Russian", "Arabic", "German"};
  if (size == 0) return 0;
  // Bits 0-1: the device language; bits 2 and 3: whether each further table exists.
  const std::uint8_t flags = data[0];
  const auto parts = fuzz::Split(data + 1, size - 1, 4);
  run.WriteResource("loc.xml", parts[0]);
  const char* const further[] = {"user_loc.xml", "fake_update_loc.xml"};
  for (int i = 0; i < 2; ++i) {
    if (flags & (4 << i))
      run.WriteResource(further[i], parts[1 + i]);
    else
      run.RemoveResource(further[i]);
  }
  run.Start(DEVICES[flags & 3]);
  LumoAppParamsInside& params = LumoAppParamsInside::Get();
  params.availableLanguages = {"EN", "RU", "AR", "DE"};
  params._loaded = true;
  using GameDev::Localizator::Localizator;
  Localizator::Init();
  Localizator::Localize(parts[3]);
  for (const auto& [key, texts] : Localizator::GetStrings()) Localizator::GetString(key);
  return 0;
}
