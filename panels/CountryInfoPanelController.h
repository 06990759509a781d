#pragma once
// The country panel: opens for a search result or a tap on a country, shows its record and
// flag, and marks the country on the globe.

#include <optional>
#include <string>

#include "content/ServerInfoObject.h"
#include "globe/CountrySelector.h"
#include "panels/AbstractInfoPanelController.h"
#include "panels/CountryInfoPanelView.h"
#include "panels/PanelsManager.h"
#include "ui/AbstractCanvasView.h"

namespace UICountryPanel {

class CountryInfoPanelController : public AbstractInfoPanelController {
 public:
  engine::Ref<CountryInfoPanelView> panelView;
  engine::Ref<AbstractCanvasView> countryInfoPanel;
  engine::Ref<PanelsManager> panelManager;
  engine::Ref<CountrySelector> countrySelector;
  // The record found last; a failed look-up keeps it.
  std::optional<ServerControl::ServerInfoObject> currentCountryInfo;

  void ShowPanel(const std::string& name) override;
  // Closes the panel; the country stays marked on the globe.
  void ClosePanel() override;

 private:
  // The flag of the last country object named `name`, or none.
  engine::SpriteRef FindFlag(const std::string& name) const;
};

}  // namespace UICountryPanel
