#include "mechanics/ViewModel.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Json.h"

SerializedProperty& ViewModel::Add(std::string key, TypeVariant type) {
  properties_.push_back(std::make_unique<SerializedProperty>(std::move(key), type));
  return *properties_.back();
}

template <class T>
Property<T>* ViewModel::GetPropertyBy(const std::string& key) const {
  for (const auto& property : properties_) {
    if (property->Key() != key) continue;
    IGenericProperty* view = property->TargetTypedProperty();
    if (!view) return nullptr;
    auto* typed = dynamic_cast<Property<T>*>(view);
    if (!typed) throw std::logic_error("property \"" + key + "\" is of another type");
    return typed;
  }
  return nullptr;
}

template Property<bool>* ViewModel::GetPropertyBy<bool>(const std::string&) const;
template Property<int>* ViewModel::GetPropertyBy<int>(const std::string&) const;
template Property<float>* ViewModel::GetPropertyBy<float>(const std::string&) const;

ViewModel::RawData ViewModel::GetRawData() const {
  RawData data;
  for (const auto& property : properties_)
    if (!data.emplace(property->Key(), property->Value()).second)
      throw std::logic_error("two properties share the key \"" + property->Key() + "\"");
  return data;
}

void ViewModel::SetRawData(const RawData& rawData) {
  for (const auto& property : properties_) {
    const auto found = rawData.find(property->Key());
    if (found == rawData.end()) continue;
    for (const auto& first : properties_)
      if (first->Key() == property->Key()) {
        first->SetValue(found->second);
        break;
      }
  }
}

std::shared_ptr<ViewModel> ViewModel::FromJson(const std::string& text) {
  const nlohmann::json document = engine::Json::Parse(text);
  if (document.is_discarded()) throw std::invalid_argument("the view model is not JSON (or nested too deep)");
  auto model = std::make_shared<ViewModel>();
  for (const nlohmann::json& entry : document.at("properties")) {
    const std::string type = entry.at("type").get<std::string>();
    const TypeVariant variant = type == "Boolean"   ? TypeVariant::Boolean
                                : type == "Integer" ? TypeVariant::Integer
                                : type == "Float"   ? TypeVariant::Float
                                                    : throw std::invalid_argument("unknown property type " + type);
    SerializedProperty& property = model->Add(entry.at("key").get<std::string>(), variant);
    if (entry.contains("value")) property.SetValue(entry.at("value").get<std::string>());
  }
  model->onDeserialized.Raise();
  return model;
}
