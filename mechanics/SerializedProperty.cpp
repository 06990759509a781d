#include "mechanics/SerializedProperty.h"

#include <stdexcept>

#include "mechanics/Property.h"

SerializedProperty::SerializedProperty(std::string key, TypeVariant typeVariant)
    : key_(std::move(key)), typeVariant_(typeVariant) {
  targetTypedProperty_ = CreateGenericPropertyFor(*this);
  SetValue(DefaultValueOf(typeVariant));
}

void SerializedProperty::SetValue(const std::string& value) {
  if (value == value_) return;
  value_ = value;
  onValueChanged.Raise(value_);
}

std::unique_ptr<IGenericProperty> SerializedProperty::CreateGenericPropertyFor(SerializedProperty& property) {
  switch (property.typeVariant_) {
    case TypeVariant::Boolean: return std::make_unique<Property<bool>>(property);
    case TypeVariant::Integer: return std::make_unique<Property<int>>(property);
    case TypeVariant::Float: return std::make_unique<Property<float>>(property);
  }
  throw std::invalid_argument("unknown property type of \"" + property.key_ + "\"");
}

const std::string& SerializedProperty::DefaultValueOf(TypeVariant type) {
  static const std::string FALSE_TEXT = "False", ZERO = "0";
  return type == TypeVariant::Boolean ? FALSE_TEXT : ZERO;
}
