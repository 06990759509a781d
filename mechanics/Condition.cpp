#include "mechanics/Condition.h"

#include <algorithm>

Condition::Condition(std::shared_ptr<ViewModel> targetViewModel, const std::string& key, ComparableOperatorType op,
                     const std::string& targetText)
    : targetViewModel_(std::move(targetViewModel)), selectedComparableOperator_(op) {
  if (!targetViewModel_) return;
  for (const auto& property : targetViewModel_->SerializedProperties())
    if (property->Key() == key) {
      targetComparableProperty_ = std::make_unique<SerializedProperty>(key, property->Type());
      targetComparableProperty_->SetValue(targetText);
      break;
    }
  reloaded_ = targetViewModel_->onDeserialized.Connect([this] { RestoreState(); });
  RestoreState();
}

void Condition::RestoreState() {
  targetProperty_ = nullptr;
  watched_.Reset();
  target_.Reset();
  if (!targetViewModel_ || !targetComparableProperty_) return;
  for (const auto& property : targetViewModel_->SerializedProperties())
    if (property->Key() == targetComparableProperty_->Key()) {
      targetProperty_ = property.get();
      break;
    }
  if (!targetProperty_) return;
  targetComparer_ = GetComparerFor(targetProperty_->Type(), selectedComparableOperator_);
  const auto& available = targetComparer_->AvailableComparableOperatorTypes();
  const auto at = std::find(available.begin(), available.end(), selectedComparableOperator_);
  selectedComparableOperatorTypeIndex_ = at == available.end() ? -1 : static_cast<int>(at - available.begin());
  watched_ = targetProperty_->onValueChanged.Connect([this](const std::string&) { CheckCondition(); });
  target_ = targetComparableProperty_->onValueChanged.Connect([this](const std::string&) { CheckCondition(); });
  CheckCondition();
}

void Condition::CheckCondition() {
  if (!targetComparer_ || !targetProperty_ || !targetComparableProperty_) {
    isPerformed_ = false;
    return;
  }
  isPerformed_ = targetComparer_->Compare(*targetProperty_->TargetTypedProperty(),
                                          *targetComparableProperty_->TargetTypedProperty());
  if (isPerformed_) onPerformed.Raise();
}

void Condition::SelectNextComparableOperatorType() {
  if (!targetComparer_) return;
  const auto& available = targetComparer_->AvailableComparableOperatorTypes();
  selectedComparableOperatorTypeIndex_ = (selectedComparableOperatorTypeIndex_ + 1) % static_cast<int>(available.size());
  selectedComparableOperator_ = available[static_cast<std::size_t>(selectedComparableOperatorTypeIndex_)];
  targetComparer_->TrySetComparableOperatorType(selectedComparableOperator_);
  CheckCondition();
}

std::unique_ptr<BaseComparer> Condition::GetComparerFor(TypeVariant type, ComparableOperatorType op) {
  switch (type) {
    case TypeVariant::Boolean: return std::make_unique<BooleanComparer>(op);
    case TypeVariant::Integer: return std::make_unique<IntegerComparer>(op);
    case TypeVariant::Float: return std::make_unique<FloatComparer>(op);
  }
  return std::make_unique<BooleanComparer>(op);
}
