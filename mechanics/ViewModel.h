#pragma once
// A shared data asset of named, typed, observable values; exports and imports them as a
// key-to-text map for saving.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "mechanics/Property.h"
#include "mechanics/SerializedProperty.h"

class ViewModel {
 public:
  using RawData = std::map<std::string, std::string>;

  // Raised each time the asset has been loaded.
  engine::Event<> onDeserialized;

  SerializedProperty& Add(std::string key, TypeVariant type);
  const std::vector<std::unique_ptr<SerializedProperty>>& SerializedProperties() const { return properties_; }

  // The typed view of the first property with the key; null when no property has it. A property
  // of another type is an error (std::logic_error).
  Property<bool>* GetBoolean(const std::string& key) const { return GetPropertyBy<bool>(key); }
  Property<int>* GetInteger(const std::string& key) const { return GetPropertyBy<int>(key); }
  Property<float>* GetFloat(const std::string& key) const { return GetPropertyBy<float>(key); }

  // Every (key, text) in list order; two properties with one key are an error (std::logic_error).
  RawData GetRawData() const;
  // Sets each property whose key the map has, in list order; other keys are ignored.
  void SetRawData(const RawData& rawData);

  // An asset described in JSON: {"properties": [{"key": "…", "type": "Boolean", "value": "…"}]}.
  static std::shared_ptr<ViewModel> FromJson(const std::string& text);

 private:
  template <class T>
  Property<T>* GetPropertyBy(const std::string& key) const;

  std::vector<std::unique_ptr<SerializedProperty>> properties_;
};
