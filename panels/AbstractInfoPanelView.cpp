#include "panels/AbstractInfoPanelView.h"

#include "app/Definitions.h"

namespace {

std::vector<std::string> SplitDroppingEmpty(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

AbstractInfoPanelView::Lines BlockLines(const std::vector<std::string>& blocks, std::size_t index) {
  AbstractInfoPanelView::Lines lines;
  if (index >= blocks.size()) {
    lines.resize(AbstractInfoPanelView::MISSING_BLOCK_LINES);
    return lines;
  }
  for (std::string& line : SplitDroppingEmpty(blocks[index], Definitions::SEPARATOR_BETWEEN_SUMMARIES))
    lines.emplace_back(std::move(line));
  return lines;
}

}  // namespace

void AbstractInfoPanelView::ParseSummaries(const Lines& summaries, std::vector<std::string>& firstLaneSummaryLocalizations,
                                           std::vector<std::string>& secondLaneSummaryLocalizations) {
  firstLaneSummaryLocalizations.clear();
  secondLaneSummaryLocalizations.clear();
  for (const auto& line : summaries) {
    const auto pieces = SplitDroppingEmpty(line.value_or(""), Definitions::SEPARATOR_IN_SUMMARIES);
    std::string first, second;
    if (pieces.size() == 2) {
      first = pieces[0] + Definitions::SEPARATOR_IN_SUMMARIES;
      second = pieces[1];
    } else if (pieces.size() == 1) {
      first = pieces[0];
    }
    firstLaneSummaryLocalizations.push_back(std::move(first));
    secondLaneSummaryLocalizations.push_back(std::move(second));
  }
}

void AbstractInfoPanelView::ParseDescription(const std::string& description, Lines& summariesArray,
                                             Lines& descriptionsArray) {
  std::string text;
  text.reserve(description.size());
  for (std::size_t i = 0; i < description.size(); ++i) {
    if (description[i] == '\\' && i + 1 < description.size() && description[i + 1] == 'n') {
      text += Definitions::SEPARATOR_BETWEEN_SUMMARIES;
      ++i;
    } else {
      text += description[i];
    }
  }
  const auto blocks = SplitDroppingEmpty(text, Definitions::SEPARATOR_BETWEEN_SUMMARIES_AND_DESCRIPTIONS);
  summariesArray = BlockLines(blocks, 0);
  descriptionsArray = BlockLines(blocks, 1);
}

void AbstractInfoPanelView::FillSummaries(std::vector<engine::Ref<ElementInfoView>>& rows, const Lines& summaries) {
  std::vector<std::string> first, second;
  ParseSummaries(summaries, first, second);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k]) continue;
    if (k < first.size())
      rows[k]->SetLocalization({first[k], second[k]});
    else
      rows[k]->Owner().SetActive(false);
  }
}

void AbstractInfoPanelView::FillFacts(std::vector<engine::Ref<ElementInfoView>>& rows, const Lines& facts) {
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (!rows[k]) continue;
    if (k < facts.size())
      rows[k]->SetLocalization({facts[k]});
    else
      rows[k]->Owner().SetActive(false);
  }
}
