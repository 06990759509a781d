#pragma once
// Pools of interface items made from a template under a parent: a returned item is deactivated
// and kept for the next rent, so the items live as long as the pool.

#include <functional>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace UI::Search {

template <class T>
class SearchPanelPool {
 public:
  // Builds one item (its scene object and the T on it) under the given parent.
  using Template = std::function<T*(engine::SceneObject& parent)>;

  SearchPanelPool(Template itemTemplate, engine::Ref<engine::SceneObject> parent)
      : template_(std::move(itemTemplate)), parent_(std::move(parent)) {}
  SearchPanelPool(const SearchPanelPool&) = delete;
  SearchPanelPool& operator=(const SearchPanelPool&) = delete;
  ~SearchPanelPool() { Dispose(); }

  // A pooled item, or a new one; active either way. Null without a template or a parent.
  T* Rent() {
    while (!pooled_.empty()) {
      engine::Ref<T> item = pooled_.back();
      pooled_.pop_back();
      if (!item) continue;
      item->Owner().SetActive(true);
      return item.Get();
    }
    if (!template_ || !parent_) return nullptr;
    T* item = template_(*parent_);
    if (item) {
      ++created_;
      item->Owner().SetActive(true);
    }
    return item;
  }
  void Return(T& item) {
    item.Owner().SetActive(false);
    pooled_.emplace_back(&item);
  }
  // Destroys the pooled items.
  void Dispose() {
    for (auto& item : pooled_)
      if (item) engine::Destroy(item->Owner());
    pooled_.clear();
  }
  // How many items the pool has made.
  int CreatedCount() const { return created_; }

 private:
  Template template_;
  engine::Ref<engine::SceneObject> parent_;
  std::vector<engine::Ref<T>> pooled_;
  int created_ = 0;
};

class SearchPanelElementView;
class SearchPanelLetterElementView;
using SearchPanelElementPool = SearchPanelPool<SearchPanelElementView>;
using SearchPanelLetterElementPool = SearchPanelPool<SearchPanelLetterElementView>;

}  // namespace UI::Search
