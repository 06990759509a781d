#pragma once
// One named value held as text, with its type; raises onValueChanged when the text changes. It
// owns its typed view, which hears every change first.

#include <memory>
#include <string>

#include "engine/Event.h"
#include "mechanics/IGenericProperty.h"
#include "mechanics/TypeVariant.h"

class SerializedProperty {
 public:
  // Sets the key and type, builds the typed view, then the type's default text.
  SerializedProperty(std::string key, TypeVariant typeVariant);
  SerializedProperty(const SerializedProperty&) = delete;
  SerializedProperty& operator=(const SerializedProperty&) = delete;

  engine::Event<const std::string&> onValueChanged;

  const std::string& Key() const { return key_; }
  const std::string& Value() const { return value_; }
  TypeVariant Type() const { return typeVariant_; }
  IGenericProperty* TargetTypedProperty() const { return targetTypedProperty_.get(); }

  // Stores and announces a different text; the same text changes nothing.
  void SetValue(const std::string& value);

  static std::unique_ptr<IGenericProperty> CreateGenericPropertyFor(SerializedProperty& property);
  static const std::string& DefaultValueOf(TypeVariant type);

 private:
  std::string key_;
  std::string value_;
  TypeVariant typeVariant_;
  // NOTE: declared after the event, so it (and its subscription) goes first.
  std::unique_ptr<IGenericProperty> targetTypedProperty_;
};
