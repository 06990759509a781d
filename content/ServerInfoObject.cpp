#include "content/ServerInfoObject.h"

#include <charconv>
#include <stdexcept>

namespace ServerControl {
namespace {

using nlohmann::json;

// The member, or null when the object lacks it.
const json* Member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> Text(const json& object, const char* key) {
  const json* value = Member(object, key);
  if (!value) return std::nullopt;
  return value->is_string() ? value->get<std::string>() : value->dump();
}

// A number, or a string holding one (a point as decimal separator); 0 when absent.
double Number(const json& object, const char* key) {
  const json* value = Member(object, key);
  if (!value) return 0;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc()) return number;
  }
  return 0;
}

}  // namespace

std::optional<ServerInfoObject> ServerInfoObject::FromJson(const json& item) {
  auto defaultName = Text(item, DEFAULT_NAME);
  if (!defaultName) return std::nullopt;
  ServerInfoObject record;
  record.defaultName = *defaultName;
  record.name_ = Text(item, NAME);
  record.description_ = Text(item, DESCRIPTION);
  record.categoryId = Text(item, CATEGORY).value_or("");
  if (const json* at = Member(item, COORDINATES))
    record.coordinates = {static_cast<float>(Number(*at, LATITUDE)), static_cast<float>(Number(*at, LONGITUDE))};
  if (const json* images = Member(item, IMAGES); images && images->is_array())
    for (const json& image : *images)
      record.imageInfos.push_back({static_cast<std::int32_t>(Number(image, "size")),
                                   static_cast<std::int32_t>(Number(image, "width")),
                                   static_cast<std::int32_t>(Number(image, "height")), Text(image, "url").value_or("")});
  if (const json* model = Member(item, MODEL))
    record.modelInfo = {static_cast<std::int32_t>(Number(*model, "size")), Text(*model, "url").value_or("")};
  return record;
}

bool ObjectsDictionary::Add(ServerInfoObject record) {
  if (index_.contains(record.defaultName)) return false;
  index_[record.defaultName] = records_.size();
  records_.push_back(std::move(record));
  return true;
}

ServerInfoObject* ObjectsDictionary::Find(const std::string& defaultName) {
  auto it = index_.find(defaultName);
  return it == index_.end() ? nullptr : &records_[it->second];
}

const ServerInfoObject* ObjectsDictionary::Find(const std::string& defaultName) const {
  auto it = index_.find(defaultName);
  return it == index_.end() ? nullptr : &records_[it->second];
}

ObjectsDictionary ParseObjectsList(const std::string& text) {
  const json document = json::parse(text, nullptr, false);
  if (document.is_discarded()) throw std::invalid_argument("the list is not JSON");
  ObjectsDictionary dictionary;
  const json* items = Member(document, "items");
  if (!items || !items->is_array()) return dictionary;
  for (const json& item : *items) {
    auto record = ServerInfoObject::FromJson(item);
    if (!record) throw std::invalid_argument("an item has no default_name");
    const std::string name = record->defaultName;
    if (!dictionary.Add(std::move(*record)))
      throw std::invalid_argument("two items share the default_name \"" + name + "\"");
  }
  return dictionary;
}

}  // namespace ServerControl
