#include "config/targeting/AcsValueComponents.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "config/targeting/AcsParseData.h"
#include "engine/Culture.h"
#include "engine/Log.h"

namespace AcsInspectorParse {

void AcsBoolEnable::SetValue(const std::string& path) {
  const std::optional<nlohmann::json> value = AcsParseData::GetElementData(path);
  const bool on = value && (value->is_boolean() ? value->get<bool>()
                                                : engine::Culture::EqualsOrdinalIgnoreCase(Acs::TextForm(*value, " '\""), "true"));
  for (auto& object : obj)
    if (object) object->SetActive(on);
}

void AcsCustomDataSet::SetValue(const std::string& path) { OnSetStringEvent.Raise(AcsParseData::GetElement(path)); }

void AcsEnableObject::SetValue(const std::string& path) {
  const std::string key = AcsParseData::GetElement(path);
  for (ObjectKey& entry : objectKeys)
    if (entry.object) entry.object->SetActive(engine::Culture::EqualsOrdinalIgnoreCase(entry.Key, key));
}

void AcsTimer::SetValue(const std::string& path) {
  const std::string text = AcsParseData::GetElement(path);
  int seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("AcsTimer: '" + text + "' at offers/config/" + path + " is not a whole number of seconds");
    return;
  }
  StopRoutine(wait_);
  wait_ = StartRoutine(ShowAfter(seconds));
}

engine::Routine AcsTimer::ShowAfter(int seconds) {
  co_await engine::Seconds(seconds);
  for (auto& object : obj)
    if (object) object->SetActive(true);
}

}  // namespace AcsInspectorParse
