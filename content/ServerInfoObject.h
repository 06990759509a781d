#pragma once
// One record of the geo-object catalogue, and its pictures and model.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ServerControl {

struct ServerImageInfo {
  std::int32_t size = 0, width = 0, height = 0;
  std::string url;  // relative to the content server's base address
};

struct ServerModelInfo {
  std::int32_t size = 0;
  std::string url;
};

class ServerInfoObject {
 public:
  static constexpr const char* DEFAULT_NAME = "default_name";
  static constexpr const char* NAME = "name";
  static constexpr const char* DESCRIPTION = "description";
  static constexpr const char* CATEGORY = "category";
  static constexpr const char* COORDINATES = "";
  static constexpr const char* LATITUDE = "lat";
  static constexpr const char* LONGITUDE = "lon";
  static constexpr const char* IMAGES = "images";
  static constexpr const char* MODEL = "model";

  std::string defaultName;
  std::string categoryId;
  std::pair<float, float> coordinates{0, 0};  // latitude, longitude
  std::vector<ServerImageInfo> imageInfos;
  ServerModelInfo modelInfo;

  // Absent (a missing member or JSON null) reads as nothing.
  const std::optional<std::string>& name() const { return name_; }
  const std::optional<std::string>& description() const { return description_; }
  void UpdateName(std::optional<std::string> name) { name_ = std::move(name); }
  void UpdateDescription(std::optional<std::string> description) { description_ = std::move(description); }

 private:
  std::optional<std::string> name_, description_;
};

// Records by default name, in the order of the list they came from.
class ObjectsDictionary {
 public:
  bool Add(ServerInfoObject record);  // false when the default name is taken
  ServerInfoObject* Find(const std::string& defaultName);
  const ServerInfoObject* Find(const std::string& defaultName) const;
  bool Contains(const std::string& defaultName) const { return Find(defaultName) != nullptr; }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  std::vector<ServerInfoObject>::iterator begin() { return records_.begin(); }
  std::vector<ServerInfoObject>::iterator end() { return records_.end(); }
  std::vector<ServerInfoObject>::const_iterator begin() const { return records_.begin(); }
  std::vector<ServerInfoObject>::const_iterator end() const { return records_.end(); }

 private:
  std::vector<ServerInfoObject> records_;
  std::unordered_map<std::string, std::size_t> index_;
};

// A list text parsed; throws std::invalid_argument when the text is not JSON (or nests deeper
// than engine::Json::MAX_DEPTH), an item lacks its default name or two items share one.
ObjectsDictionary ParseObjectsList(std::string_view text);

}  // namespace ServerControl
