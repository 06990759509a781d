#pragma once
// A typed view (bool, int or float) over one SerializedProperty: reads parse the text each time,
// writes format it, and the property's changes come back as typed events.

#include <string>

#include "engine/Event.h"
#include "mechanics/IGenericProperty.h"
#include "mechanics/PropertyText.h"
#include "mechanics/SerializedProperty.h"

template <class T>
class Property : public IGenericProperty {
 public:
  explicit Property(SerializedProperty& targetSerializedProperty)
      : targetSerializedProperty_(targetSerializedProperty),
        change_(targetSerializedProperty.onValueChanged.Connect([this](const std::string&) { OnValueChanged(); })) {}

  engine::Event<T> onValueChanged;

  const std::string& Key() const { return targetSerializedProperty_.Key(); }
  // Throws std::invalid_argument when the text is not of the type (the text stays as it is).
  T Value() const { return PropertyText::Parse<T>(targetSerializedProperty_.Value()); }
  void SetValue(T newValue) { targetSerializedProperty_.SetValue(PropertyText::Format(newValue)); }

 private:
  void OnValueChanged() { onValueChanged.Raise(Value()); }

  SerializedProperty& targetSerializedProperty_;
  engine::Subscription change_;
};
