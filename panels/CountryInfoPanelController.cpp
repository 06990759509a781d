#include "panels/CountryInfoPanelController.h"

#include "app/Definitions.h"
#include "content/ServerInfoController.h"

namespace UICountryPanel {

engine::SpriteRef CountryInfoPanelController::FindFlag(const std::string& name) const {
  engine::SpriteRef flag;
  if (!countrySelector) return flag;
  for (const auto& country : countrySelector->CountriesData())
    if (country && country->Owner().Name() == name) flag = country->previewSprite;
  return flag;
}

void CountryInfoPanelController::ShowPanel(const std::string& name) {
  DisableCurrentSelection();
  if (panelManager) panelManager->ClosePanels();
  const engine::SpriteRef flag = FindFlag(name);
  const ServerControl::ServerInfoObject* record = nullptr;
  if (auto* catalogue = ServerControl::ServerInfoController::Instance()) {
    record = catalogue->ObjectsInfoList().Find(name);
    if (record && !Definitions::IsCountry(record->categoryId)) record = nullptr;
  }
  if (record) {
    currentCountryInfo = *record;
    if (panelView) panelView->SetLocalization(record->name().value_or(""), record->description().value_or(""), flag);
  } else if (panelView) {
    panelView->ShowTitle(name, flag);
  }
  if (countryInfoPanel) countryInfoPanel->ShowView();
  if (countrySelector) countrySelector->SelectCountry(name);
}

void CountryInfoPanelController::ClosePanel() {
  DisableCurrentSelection();
  if (countryInfoPanel) countryInfoPanel->CloseView();
}

}  // namespace UICountryPanel
