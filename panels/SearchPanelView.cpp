#include "panels/SearchPanelView.h"

#include <algorithm>

#include "engine/Culture.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "panels/SearchTypeController.h"
#include "services/analytics/EventLogger.h"

namespace UI::Search {
namespace {

struct Sorted {
  std::string key;     // collation bytes of the filtered name
  std::string letter;  // the header it is filed under
  std::string group;   // the header as the culture groups letters
  const SearchElement* element;
};

std::string FirstCharacter(const std::string& text) {
  const std::u32string codes = engine::DecodeUtf8(text.substr(0, 4));
  return codes.empty() ? std::string() : engine::EncodeUtf8(codes.substr(0, 1));
}

// The culture's own index letter ("ㄱ" in Korean, "か" in Japanese); outside its alphabets, the
// first character.
std::string HeaderLetter(const std::string& filtered, const std::string& culture) {
  std::string letter = engine::Culture::IndexLetter(filtered, culture);
  return letter.empty() ? FirstCharacter(filtered) : letter;
}

}  // namespace

void SearchPanelView::OnCreate() {
  if (searchContentPanel)
    Listen(searchContentPanel->CanvasClosed, [this] {
      // Closed on its own (Escape, a press outside): the whole panel closes with it.
      if (activeSelf) SetActive(false);
    });
}

void SearchPanelView::OnDestroy() {
  if (letterElementsPool) letterElementsPool->Dispose();
}

void SearchPanelView::Init() {
  letterElementsPool = std::make_unique<SearchPanelLetterElementPool>(letterSearchElementTemplate, lettersElementParent);
  isInited = true;
}

void SearchPanelView::ReturnHeaders() {
  // Last first, so that the next list rents them in the same order: each header then serves
  // the same place in the list, and its own pool stops growing once it has served every query.
  for (auto it = searchPanelLetterElements.rbegin(); it != searchPanelLetterElements.rend(); ++it)
    if (*it) letterElementsPool->Return(**it);
  searchPanelLetterElements.clear();
}

void SearchPanelView::SetSearch(std::vector<SearchElement> searchResults, Notice notice) {
  if (!isInited) Init();
  if (nothingFoundNotice) nothingFoundNotice->SetActive(notice != Notice::None);
  if (similarNamesNotice) similarNamesNotice->SetActive(notice == Notice::SimilarNames);
  const std::string culture = engine::Device::CultureName();
  std::vector<Sorted> sorted;
  sorted.reserve(searchResults.size());
  for (const SearchElement& result : searchResults) {
    if (result.name.empty()) continue;
    const std::string filtered = result.GetFilteredName();
    std::string letter = HeaderLetter(filtered, culture);
    std::string group = engine::Culture::BaseLetterKey(letter, culture);
    sorted.push_back({engine::Culture::SortKey(filtered, culture), std::move(letter), std::move(group), &result});
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) { return a.key < b.key; });

  lastSettedLetter = DEFAULT_CHAR;
  ReturnHeaders();
  std::vector<engine::Ref<SearchPanelElementView>> buttons;
  std::string lastGroup;
  SearchPanelLetterElementView* header = nullptr;
  for (const Sorted& item : sorted) {
    // NOTE: letters the culture sorts as one (case, and accents where it ignores them) share a
    // header, so "Ägypten" is not a header of its own between two runs of "A" in German.
    if (lastSettedLetter == DEFAULT_CHAR || item.group != lastGroup) {
      header = letterElementsPool->Rent();
      if (!header) break;
      header->GetTransform().SetLocalScale(defaultScale);
      header->SetLetter(item.letter);
      header->GetTransform().SetAsLastSibling();
      searchPanelLetterElements.emplace_back(header);
      const std::u32string codes = engine::DecodeUtf8(item.letter);
      lastSettedLetter = codes.empty() ? DEFAULT_CHAR : codes.front();
      lastGroup = item.group;
    }
    if (SearchPanelElementView* button = header->AddResult(*item.element)) buttons.emplace_back(button);
  }
  shownButtons_ = buttons;
  keyboardPick_ = -1;
  if (searchTypeController) searchTypeController->SetButtonsAction(buttons);
}

void SearchPanelView::SetActive(bool isActive) {
  if (isActive == activeSelf) return;
  if (topPanelAnimator) topPanelAnimator->SetBool(TOP_PANEL_ANIMATOR_TRIGGER, isActive);
  activeSelf = isActive;
  if (searchContentPanel) searchContentPanel->SetVisible(isActive);
  if (!isActive) {
    Owner().SetActive(false);
    return;
  }
  if (auto* logger = Analytics::EventLogger::Instance()) logger->SearchPanelOpened();
}

void SearchPanelView::MovePick(int step) {
  if (shownButtons_.empty()) return;
  const int count = static_cast<int>(shownButtons_.size());
  if (keyboardPick_ >= 0 && keyboardPick_ < count && shownButtons_[keyboardPick_])
    shownButtons_[keyboardPick_]->SetSelectionState(false);
  keyboardPick_ = std::clamp(keyboardPick_ + step, 0, count - 1);
  if (shownButtons_[keyboardPick_]) shownButtons_[keyboardPick_]->SetSelectionState(true);
}

void SearchPanelView::OnUpdate() {
  using engine::Input::KeyWentDown;
  using engine::Key;
  if (!activeSelf) return;
  if (KeyWentDown(Key::Down)) MovePick(1);
  if (KeyWentDown(Key::Up)) MovePick(keyboardPick_ < 0 ? 1 : -1);
  if (KeyWentDown(Key::Return) && !shownButtons_.empty()) {
    const int pick = std::max(keyboardPick_, 0);
    if (auto& button = shownButtons_[pick]) button->OnButtonClicked();
  }
}

}  // namespace UI::Search
