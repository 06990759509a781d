#pragma once
// The search panel's results: sorted, filed under one header per initial letter (as the culture
// groups letters), their buttons
// handed to the information panel of the current search type. Up and Down move a highlight
// through the results and Return opens the highlighted one.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "panels/SearchElement.h"
#include "panels/SearchPanelLetterElementView.h"
#include "panels/SearchPanelPool.h"
#include "ui/AbstractCanvasView.h"

namespace UI::Search {

class SearchTypeController;

class SearchPanelView : public engine::Component {
 public:
  static constexpr const char* TOP_PANEL_ANIMATOR_TRIGGER = "IsActive";
  static constexpr char32_t DEFAULT_CHAR = 0;

  engine::Ref<engine::Animator> topPanelAnimator;
  engine::Ref<engine::SceneObject> lettersElementParent;
  SearchPanelLetterElementPool::Template letterSearchElementTemplate;
  engine::Ref<SearchTypeController> searchTypeController;
  engine::Ref<AbstractCanvasView> searchContentPanel;
  std::unique_ptr<SearchPanelLetterElementPool> letterElementsPool;
  std::vector<engine::Ref<SearchPanelLetterElementView>> searchPanelLetterElements;
  bool activeSelf = false;
  bool isInited = false;
  char32_t lastSettedLetter = DEFAULT_CHAR;
  engine::Vector3 defaultScale{1, 1, 1};

  // What stands above the results: nothing, the words that nothing was found, or those and the
  // words that introduce similar names.
  enum class Notice { None, NothingFound, SimilarNames };
  engine::Ref<engine::SceneObject> nothingFoundNotice, similarNamesNotice;

  void Init();
  void SetSearch(std::vector<SearchElement> searchResults, Notice notice = Notice::None);
  // Opens or closes the panel; only a change of state does anything.
  void SetActive(bool isActive);
  // The result buttons shown, in order.
  const std::vector<engine::Ref<SearchPanelElementView>>& ShownButtons() const { return shownButtons_; }
  // The result the keys point at; -1 for none.
  int KeyboardPick() const { return keyboardPick_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ReturnHeaders();
  void MovePick(int step);

  std::vector<engine::Ref<SearchPanelElementView>> shownButtons_;
  int keyboardPick_ = -1;
};

}  // namespace UI::Search
