#include "panels/CountryInfoPanelView.h"

namespace UICountryPanel {

void CountryInfoPanelView::SetLocalization(const std::string& localizedCountryName, const std::string& description,
                                           const engine::SpriteRef& flag) {
  Lines summaries, facts;
  ParseDescription(description, summaries, facts);
  if (flagImage) {
    flagImage->sprite = flag;
    flagImage->Owner().SetActive(flag != nullptr);
  }
  FillSummaries(summariesObjects, summaries);
  FillFacts(factsObjects, facts);
  const bool noFact = facts.empty() || !facts.front() || facts.front()->empty();
  if (comingSoonPanel) comingSoonPanel->SetActive(noFact);
  if (labelText) labelText->text = localizedCountryName;
}

}  // namespace UICountryPanel
