#pragma once
// One unlock condition: watches a property of a view model and compares it with a target value;
// performed while the comparison holds, announced on every change that leaves it holding.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "mechanics/Comparers.h"
#include "mechanics/ViewModel.h"

class Condition {
 public:
  // Watches the property `key` of the view model; the target text is compared with `op`.
  Condition(std::shared_ptr<ViewModel> targetViewModel, const std::string& key, ComparableOperatorType op,
            const std::string& targetText);
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;

  engine::Event<> onPerformed;

  bool IsPerformed() const { return isPerformed_; }
  ComparableOperatorType SelectedComparableOperator() const { return selectedComparableOperator_; }
  int SelectedComparableOperatorTypeIndex() const { return selectedComparableOperatorTypeIndex_; }

  // Finds the watched property again and checks (after the view model is loaded anew).
  void RestoreState();
  void CheckCondition();
  // The comparer's next operator, round to the first after the last.
  void SelectNextComparableOperatorType();
  static std::unique_ptr<BaseComparer> GetComparerFor(TypeVariant type, ComparableOperatorType op);

 private:
  std::shared_ptr<ViewModel> targetViewModel_;
  SerializedProperty* targetProperty_ = nullptr;  // the watched one, owned by the view model
  std::unique_ptr<SerializedProperty> targetComparableProperty_;
  std::unique_ptr<BaseComparer> targetComparer_;
  ComparableOperatorType selectedComparableOperator_;
  int selectedComparableOperatorTypeIndex_ = -1;
  bool isPerformed_ = false;
  engine::Subscription watched_, target_, reloaded_;
};
