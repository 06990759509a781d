#include "content/ServerInfoObject.h"

#include <sstream>
#include <stdexcept>

namespace ServerControl {
namespace {

using nlohmann::json;

std::optional<std::string> Text(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || object[key].is_null()) return std::nullopt;
  const json& value = object[key];
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// A number, or a string holding one (a point as decimal separator); 0 when absent.
double Number(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || object[key].is_null()) return 0;
  const json& value = object[key];
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    std::istringstream in(value.get<std::string>());
    in.imbue(std::locale::classic());
    double number = 0;
    if (in >> number) return number;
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
  if (item.contains(COORDINATES) && item[COORDINATES].is_object())
    record.coordinates = {static_cast<float>(Number(item[COORDINATES], LATITUDE)),
                          static_cast<float>(Number(item[COORDINATES], LONGITUDE))};
  if (item.contains(IMAGES) && item[IMAGES].is_array())
    for (const json& image : item[IMAGES])
      record.imageInfos.push_back({static_cast<std::int32_t>(Number(image, "size")),
                                   static_cast<std::int32_t>(Number(image, "width")),
                                   static_cast<std::int32_t>(Number(image, "height")), Text(image, "url").value_or("")});
  if (item.contains(MODEL) && item[MODEL].is_object())
    record.modelInfo = {static_cast<std::int32_t>(Number(item[MODEL], "size")), Text(item[MODEL], "url").value_or("")};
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
  if (!document.is_object() || !document.contains("items") || !document["items"].is_array()) return dictionary;
  for (const json& item : document["items"]) {
    auto record = ServerInfoObject::FromJson(item);
    if (!record) throw std::invalid_argument("an item has no default_name");
    const std::string name = record->defaultName;
    if (!dictionary.Add(std::move(*record)))
      throw std::invalid_argument("two items share the default_name \"" + name + "\"");
  }
  return dictionary;
}

}  // namespace ServerControl
