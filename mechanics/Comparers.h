#pragma once
// Comparisons of a watched value (lhs) with a target (rhs), per value type.

#include <vector>

#include "mechanics/IGenericProperty.h"

enum class ComparableOperatorType : int { IsEqualTo = 0, IsNotEqualTo = 1, IsHigherThan = 2, IsLowerThan = 3 };

class BaseComparer {
 public:
  virtual ~BaseComparer() = default;
  ComparableOperatorType SelectedComparableOperatorType = ComparableOperatorType::IsEqualTo;

  virtual const std::vector<ComparableOperatorType>& AvailableComparableOperatorTypes() const = 0;
  // Throws std::bad_cast when a view is not of the comparer's type.
  virtual bool Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const = 0;
  // Selects the operator when this comparer offers it.
  bool TrySetComparableOperatorType(ComparableOperatorType newComparableOperator);
};

class BooleanComparer : public BaseComparer {
 public:
  explicit BooleanComparer(ComparableOperatorType selected) { TrySetComparableOperatorType(selected); }
  const std::vector<ComparableOperatorType>& AvailableComparableOperatorTypes() const override;
  bool Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const override;
};

class IntegerComparer : public BaseComparer {
 public:
  explicit IntegerComparer(ComparableOperatorType selected) { TrySetComparableOperatorType(selected); }
  const std::vector<ComparableOperatorType>& AvailableComparableOperatorTypes() const override;
  bool Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const override;
};

class FloatComparer : public BaseComparer {
 public:
  explicit FloatComparer(ComparableOperatorType selected) { TrySetComparableOperatorType(selected); }
  const std::vector<ComparableOperatorType>& AvailableComparableOperatorTypes() const override;
  bool Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const override;
  // |a − b| below the larger of 1e-6 × the larger magnitude and 8 × the smallest positive float.
  static bool ApproximatelyEqual(float a, float b);
};
