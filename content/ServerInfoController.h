#pragma once
// The geo-object catalogue: publishes the cached or shipped list at once, then the lists from
// the content server, the current language's merged with English.

#include <optional>
#include <string>

#include "app/Singleton.h"
#include "content/ServerInfoObject.h"
#include "engine/Event.h"

namespace ServerControl {

class ServerInfoController : public Singleton<ServerInfoController> {
 public:
  static constexpr const char* GEO_OBJECTS = "/api/v1/geo-objects?locale=";
  static constexpr const char* PAGINATION_QUERY_PATH_FORMAT = "&limit={0}";
  static constexpr int REQUEST_PAGINATION_LIMIT = 400;
  static constexpr const char* DEFAULT_LANGUAGE = "EN";
  static constexpr const char* LANGUAGE_CN = "CN";
  static constexpr const char* LANGUAGE_JA = "JA";
  static constexpr const char* LOCAL_SAVED_INFO_PREFS_KEY = "LocalObjectsInfo_";
  static constexpr const char* LOCAL_SAVED_INFO_PATH = "DefaultObjectsInfo/";

  bool useReleaseUrl = false;
  engine::Event<> OnObjectListSetted;

  const ObjectsDictionary& ObjectsInfoList() const { return objectsInfoList_; }
  bool ObjectListSetted() const { return objectListSetted_; }

  static ObjectsDictionary GetObjects(const std::string& info);
  // Fills empty names and descriptions from the default list, then publishes.
  void SetObjectsList(ObjectsDictionary localized, const ObjectsDictionary* defaults);
  void SetRemoteInfo();
  // The content server's address of the list for a language.
  std::string ListUrl(const std::string& code) const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void PublishLocalList(const std::string& code);
  void DropCaches();
  engine::Routine FetchRemote(std::string code);
  // The list for a language from the server, stored as received when it parses into at least
  // one object; nothing on any failure (the cache then stays as it was).
  engine::Routine FetchList(std::string code, std::optional<ObjectsDictionary>& out);
  static std::optional<ObjectsDictionary> UsableList(const std::string& code, const std::string& body);

  ObjectsDictionary objectsInfoList_;
  bool objectListSetted_ = false;
};

// Full-width punctuation followed by a space, as fresh Chinese and Japanese answers are shown.
std::string SpaceFullWidthPunctuation(std::string text);

}  // namespace ServerControl
