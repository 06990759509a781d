#pragma once
// The base of the information panel views: reads an object's description text into summary
// lines (a label and its value) and fact lines, and fills the rows with them.
//
// The description: the two characters "\n" break lines like a line break; "@" parts the
// summary block from the facts block (empty parts dropped, parts after the second ignored);
// each block's non-empty lines are its lines, and a missing block is five absent lines. A
// summary line "Label: value" gives the columns "Label:" and " value"; a line without a colon
// gives itself and an empty column; any other number of non-empty pieces gives two empty
// columns (a hidden row).

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "panels/ElementInfoView.h"

class AbstractInfoPanelView : public engine::Component {
 public:
  using Lines = std::vector<std::optional<std::string>>;
  static constexpr std::size_t MISSING_BLOCK_LINES = 5;

  // The two columns of each summary line.
  virtual void ParseSummaries(const Lines& summaries, std::vector<std::string>& firstLaneSummaryLocalizations,
                              std::vector<std::string>& secondLaneSummaryLocalizations);
  // The summary lines and the fact lines of a description.
  virtual void ParseDescription(const std::string& description, Lines& summariesArray, Lines& descriptionsArray);

 protected:
  // Row k shows summary line k (hidden when its first column is empty); rows past the lines hide.
  void FillSummaries(std::vector<engine::Ref<ElementInfoView>>& rows, const Lines& summaries);
  // Row k shows fact line k unchanged; rows past the lines hide.
  static void FillFacts(std::vector<engine::Ref<ElementInfoView>>& rows, const Lines& facts);
};
