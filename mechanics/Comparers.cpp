/*
 * Compares two properties of the same value type with a selected operator. Each comparer lists the
 * operators it offers, and TrySetComparableOperatorType keeps the current one when asked for an
 * operator outside that list. Integers and floats share Apply and differ only in the equality test
 * they pass.
 */
#include "mechanics/Comparers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mechanics/Property.h"

namespace {

using Op = ComparableOperatorType;

const std::vector<Op>& AllFour() {
  static const std::vector<Op> ops{Op::IsEqualTo, Op::IsNotEqualTo, Op::IsHigherThan, Op::IsLowerThan};
  return ops;
}

template <class T>
T ValueOf(const IGenericProperty& view) {
  // Throws std::bad_cast if the property holds another type.
  return dynamic_cast<const Property<T>&>(view).Value();
}

template <class T, class Equal>
bool Apply(Op op, T lhs, T rhs, Equal equal) {
  switch (op) {
    case Op::IsEqualTo: return equal(lhs, rhs);
    case Op::IsNotEqualTo: return !equal(lhs, rhs);
    // Order ignores the tolerance, so two floats can be both equal and higher.
    case Op::IsHigherThan: return lhs > rhs;
    case Op::IsLowerThan: return lhs < rhs;
  }
  return false;
}

}  // namespace

bool BaseComparer::TrySetComparableOperatorType(ComparableOperatorType newComparableOperator) {
  const auto& available = AvailableComparableOperatorTypes();
  if (std::find(available.begin(), available.end(), newComparableOperator) == available.end()) return false;
  SelectedComparableOperatorType = newComparableOperator;
  return true;
}

const std::vector<ComparableOperatorType>& BooleanComparer::AvailableComparableOperatorTypes() const {
  static const std::vector<Op> ops{Op::IsEqualTo, Op::IsNotEqualTo};
  return ops;
}

bool BooleanComparer::Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const {
  const bool equal = ValueOf<bool>(lhs) == ValueOf<bool>(rhs);
  return SelectedComparableOperatorType == Op::IsNotEqualTo ? !equal : equal;
}

const std::vector<ComparableOperatorType>& IntegerComparer::AvailableComparableOperatorTypes() const { return AllFour(); }

bool IntegerComparer::Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const {
  return Apply(SelectedComparableOperatorType, ValueOf<int>(lhs), ValueOf<int>(rhs), [](int a, int b) { return a == b; });
}

const std::vector<ComparableOperatorType>& FloatComparer::AvailableComparableOperatorTypes() const { return AllFour(); }

bool FloatComparer::ApproximatelyEqual(float a, float b) {
  // The tolerance grows with the larger magnitude: around 1000 it is about 0.001, so 1000 and
  // 1000.0005 are equal, while 1 and 1.00001 are not. The tiny floor keeps it above zero for 0 and
  // 0, which the strict comparison would otherwise call unequal.
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(b - a) < tolerance;
}

bool FloatComparer::Compare(const IGenericProperty& lhs, const IGenericProperty& rhs) const {
  return Apply(SelectedComparableOperatorType, ValueOf<float>(lhs), ValueOf<float>(rhs), &ApproximatelyEqual);
}
