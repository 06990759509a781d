#pragma once

#include "panels/AbstractSwipeClose.h"
#include "panels/SearchPanelView.h"

// Swipe-to-close for the search panel's head and body; placed on the head's drag area.
class CloseSearchPanel : public AbstractSwipeClose {
 public:
  engine::Ref<engine::RectTransform> headSearchPanel;
  engine::Ref<engine::RectTransform> bodySearchPanel;
  engine::Ref<UI::Search::SearchPanelView> searchPanelView;

 protected:
  std::vector<engine::RectTransform*> Moved() const override;
  // The body fills its parent.
  void Prepare() override;
  void Close() override;
};
