#include "content/ServerInfoObject.h"

#include <charconv>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"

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

// A number, or a string holding one (a point as decimal separator); empty when absent.
std::optional<double> Number(const json& object, const char* key) {
  const json* value = Member(object, key);
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc()) return number;
  }
  return std::nullopt;
}

// A number member converted with the check; a missing one gives 0, one out of range 0 and a log line.
template <class T>
T Checked(const json& object, const char* key, std::optional<T> (*convert)(double)) {
  const std::optional<double> number = Number(object, key);
  if (!number) return 0;
  if (const std::optional<T> converted = convert(*number)) return *converted;
  engine::Log::Warning(std::string("geo-object list: \"") + key + "\" out of range: " + std::to_string(*number));
  return 0;
}

std::int32_t Int32(const json& object, const char* key) { return Checked(object, key, &engine::Json::ToInt32); }
float Float(const json& object, const char* key) { return Checked(object, key, &engine::Json::ToFloat); }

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
    record.coordinates = {Float(*at, LATITUDE), Float(*at, LONGITUDE)};
  if (const json* images = Member(item, IMAGES); images && images->is_array())
    for (const json& image : *images)
      record.imageInfos.push_back(
          {Int32(image, "size"), Int32(image, "width"), Int32(image, "height"), Text(image, "url").value_or("")});
  if (const json* model = Member(item, MODEL)) record.modelInfo = {Int32(*model, "size"), Text(*model, "url").value_or("")};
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
  const json document = engine::Json::Parse(text);
  if (document.is_discarded()) throw std::invalid_argument("the list is not JSON (or nested too deep)");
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
