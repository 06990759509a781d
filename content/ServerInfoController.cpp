#include "content/ServerInfoController.h"

#include "config/DeploymentSettings.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Resources.h"
#include "localization/Localizator.h"
#include "services/reachability/InternetChecker.h"

namespace ServerControl {
namespace {

std::string CurrentCode() {
  LocalizeSpace::Localizator* localizator = LocalizeSpace::Localizator::Instance();
  return localizator ? localizator->CurrentLanguage() : ServerInfoController::DEFAULT_LANGUAGE;
}

// A shipped list; throws when it cannot be read.
std::string ReadShipped(const std::string& code) {
  auto text = engine::Resources::LoadText(std::string(ServerInfoController::LOCAL_SAVED_INFO_PATH) + code);
  if (!text) throw std::runtime_error("no shipped list " + std::string(ServerInfoController::LOCAL_SAVED_INFO_PATH) + code);
  return *text;
}

std::string ReadShippedOrEmpty(const std::string& code) {
  try {
    return ReadShipped(code);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return "";
  }
}

}  // namespace

std::string SpaceFullWidthPunctuation(std::string text) {
  for (const char* mark : {"。", "，", "；", "："}) {
    const std::string from = mark, to = from + " ";
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  }
  return text;
}

void ServerInfoController::OnCreate() { SetSingleton(this); }

void ServerInfoController::OnStart() {
  const std::string code = CurrentCode();
  try {
    PublishLocalList(code);
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("the local geo-object list cannot be used: ") + error.what());
    DropCaches();
  }
  engine::Ref<ServerInfoController> self(this);
  if (InternetChecker::IsInternetEnabled())
    SetRemoteInfo();
  else
    InternetChecker::Check([self] { if (self) self->SetRemoteInfo(); }, nullptr);
}

void ServerInfoController::DropCaches() {
  LocalizeSpace::Localizator* localizator = LocalizeSpace::Localizator::Instance();
  if (!localizator) return;
  try {
    for (const std::string& code : localizator->Languages()) engine::PrefStore::DeleteKey(LOCAL_SAVED_INFO_PREFS_KEY + code);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
  }
}

void ServerInfoController::PublishLocalList(const std::string& code) {
  const bool english = code == DEFAULT_LANGUAGE;
  std::string localized;
  const std::string key = LOCAL_SAVED_INFO_PREFS_KEY + code;
  if (engine::PrefStore::HasKey(key)) {
    localized = engine::PrefStore::GetString(key);
  } else {
    try {
      localized = ReadShipped(code);
      if (localized.empty()) return SetObjectsList(GetObjects(ReadShipped(DEFAULT_LANGUAGE)), nullptr);
    } catch (const std::exception& error) {
      engine::Log::Error(error.what());
      try {
        return SetObjectsList(GetObjects(ReadShipped(DEFAULT_LANGUAGE)), nullptr);
      } catch (const std::invalid_argument&) {
        throw;
      } catch (const std::exception& englishError) {
        engine::Log::Error(englishError.what());
        localized = "";
      }
    }
  }
  if (english) return SetObjectsList(GetObjects(localized), nullptr);
  const ObjectsDictionary defaults = GetObjects(ReadShippedOrEmpty(DEFAULT_LANGUAGE));
  SetObjectsList(GetObjects(localized), &defaults);
}

ObjectsDictionary ServerInfoController::GetObjects(const std::string& info) { return ParseObjectsList(info); }

void ServerInfoController::SetObjectsList(ObjectsDictionary localized, const ObjectsDictionary* defaults) {
  if (defaults) {
    for (ServerInfoObject& record : localized) {
      const ServerInfoObject* partner = defaults->Find(record.defaultName);
      if (!partner) continue;
      if (!record.name() || record.name()->empty()) record.UpdateName(partner->name());
      if (!record.description() || record.description()->empty()) record.UpdateDescription(partner->description());
    }
  }
  objectsInfoList_ = std::move(localized);
  objectListSetted_ = true;
  engine::Log::Info("geo-object catalogue published: " + std::to_string(objectsInfoList_.size()) + " objects");
  OnObjectListSetted.Raise();
}

std::string ServerInfoController::ListUrl(const std::string& code) const {
  const DeploymentSettings& settings = DeploymentSettings::Get();
  const std::string base = useReleaseUrl ? settings.contentServerRelease : settings.contentServerTest;
  std::string query = PAGINATION_QUERY_PATH_FORMAT;
  query.replace(query.find("{0}"), 3, std::to_string(REQUEST_PAGINATION_LIMIT));
  return base + GEO_OBJECTS + code + query;
}

void ServerInfoController::SetRemoteInfo() { StartRoutine(FetchRemote(CurrentCode())); }

std::optional<ObjectsDictionary> ServerInfoController::UsableList(const std::string& code, const std::string& body) {
  // NOTE: fresh Chinese and Japanese answers are shown spaced but stored as received.
  const bool spaced = code == LANGUAGE_CN || code == LANGUAGE_JA;
  try {
    ObjectsDictionary list = GetObjects(spaced ? SpaceFullWidthPunctuation(body) : body);
    if (!list.empty()) return list;
    engine::Log::Error("the server's geo-object list for " + code + " holds no objects");
  } catch (const std::exception& error) {
    engine::Log::Error("the server's geo-object list for " + code + " is not valid: " + error.what());
  }
  return std::nullopt;
}

engine::Routine ServerInfoController::FetchList(std::string code, std::optional<ObjectsDictionary>& out) {
  const std::string url = ListUrl(code);
  auto request = engine::Http::Get(url, DeploymentSettings::Get().contentRequestTimeout);
  co_await engine::Await(request);
  const engine::HttpResponse& response = request->Response();
  if (!response.Succeeded()) {
    engine::Log::Error("Error downloading: " + url + "\nError:" + response.error);
    co_return;
  }
  out = UsableList(code, response.body);
  if (out) engine::PrefStore::SetString(LOCAL_SAVED_INFO_PREFS_KEY + code, response.body);
}

engine::Routine ServerInfoController::FetchRemote(std::string code) {
  const DeploymentSettings& settings = DeploymentSettings::Get();
  if ((useReleaseUrl ? settings.contentServerRelease : settings.contentServerTest).empty()) {
    engine::Log::Info("no content server is set: the cached or shipped lists serve");
    co_return;
  }
  engine::Log::Info("Getting language: " + code);
  std::optional<ObjectsDictionary> localized;
  co_await FetchList(code, localized);
  if (!localized) co_return;
  if (code == DEFAULT_LANGUAGE) {
    SetObjectsList(std::move(*localized), nullptr);
    co_return;
  }
  std::optional<ObjectsDictionary> english;
  co_await FetchList(DEFAULT_LANGUAGE, english);
  if (english) SetObjectsList(std::move(*localized), &*english);
}

}  // namespace ServerControl
