#include "content/GlobeCountryLocalize.h"

#include "content/ServerInfoController.h"
#include "engine/Culture.h"
#include "engine/Device.h"

bool HasCjkIdeograph(const std::string& text) {
  for (char32_t c : engine::DecodeUtf8(text))
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  return false;
}

void GlobeCountryLocalize::OnStart() {
  if (!text) text = Owner().GetComponent<engine::TextMesh>();
  if (!text) {
    Owner().SetActive(false);
    return;
  }
  text->text.clear();
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue) return;
  if (catalogue->ObjectListSetted()) LocalizeCountryName();
  Listen(catalogue->OnObjectListSetted, [this] { LocalizeCountryName(); });
}

void GlobeCountryLocalize::LocalizeCountryName() {
  auto* catalogue = ServerControl::ServerInfoController::Instance();
  if (!catalogue || !text) return;
  const ServerControl::ServerInfoObject* record = nullptr;
  if (countryData)
    for (const auto& candidate : catalogue->ObjectsInfoList())
      if (candidate.defaultName == countryData->defaultName) {
        record = &candidate;
        break;
      }
  if (!record) {
    Owner().SetActive(false);
    return;
  }
  const std::string name = record->name().value_or("");
  if (!chineseFont.empty() && !chineseFontSet_ && HasCjkIdeograph(name)) {
    // A text mesh is drawn with its own font's glyphs, so no material changes with it. The
    // scale is relative to the label's own size, which the label layout bounds on the screen.
    text->font = chineseFont;
    text->characterSize *= CHINESE_FONT_SCALE;
    chineseFontSet_ = true;
  }
  text->text = engine::Culture::ToUpper(name, engine::Device::CultureName());
  Owner().SetActive(true);
}
