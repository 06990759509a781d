#include "config/LumoParseJsonConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/DebugFlags.h"
#include "config/DeploymentSettings.h"
#include "engine/Application.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/PerRun.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"

using nlohmann::json;

LumoAppParamsInside& LumoAppParamsInside::Get() { return engine::PerRun<LumoAppParamsInside>(); }

LumoAppParams::LumoAppParams() {
  const LumoAppParamsInside& inside = LumoAppParamsInside::Get();
  availableLanguages = inside.availableLanguages;
  innerID = inside.inner_id;
  buildType = inside.build_type;
  _loaded = inside._loaded;
}

namespace LumoConfigsParser {
namespace {

const json& EmptyObject() {
  static const json empty = json::object();
  return empty;
}

json ParseOrEmpty(const std::string& text) {
  json document = engine::Json::Parse(text);
  if (document.is_discarded()) return json::object();
  return document;
}

// document[key], or an empty object when it is absent; never a copy.
const json& Section(const json& document, const char* key) {
  if (!document.is_object()) return EmptyObject();
  const auto it = document.find(key);
  return it == document.end() ? EmptyObject() : *it;
}

// The value at object[key] as text; empty optional when absent or null.
std::optional<std::string> TextAt(const json& object, const char* key) {
  if (!object.is_object() || !object.contains(key) || object[key].is_null()) return std::nullopt;
  const json& value = object[key];
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

LumoParseJsonConfig::State& LumoParseJsonConfig::S() { return engine::PerRun<State>(); }

void LumoParseJsonConfig::isParseEnd(std::function<void()> callback) { S().Init.WhenReady(std::move(callback)); }

void LumoParseJsonConfig::OnCreate() {
  State& s = S();
  if (s.Instance) {
    engine::Destroy(Owner());
    return;
  }
  s.DebugMode = DebugFlags::ReadStored(TAG);
  s.Instance = this;
  engine::DontDestroyOnLoad(Owner());
  StartRoutine(ReadConfig(APP_CONFIG_FILE, &State::parsingAppParams, &State::appInfoError, &State::app_config,
                          &LumoParseJsonConfig::ParseAppConfig));
  StartRoutine(ReadConfig(DEFAULT_STORAGE_CONFIG_FILE, &State::parsingDefaultParams, &State::defaultInfoError,
                          &State::default_storage_config, &LumoParseJsonConfig::ParseDefaultStorageConfig));
}

engine::Routine LumoParseJsonConfig::ReadFile(const char* fileName, std::string& text, bool& found) {
  const std::string path = (engine::Resources::StreamingAssetsPath() / fileName).string();
  found = true;
  if (path.find("://") != std::string::npos) {
    auto request = engine::Http::Get(path);
    co_await engine::Await(request);
    text = request->Response().body;
    co_return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    found = false;
    co_return;
  }
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
}

engine::Routine LumoParseJsonConfig::ReadConfig(const char* fileName, bool State::*parsing, bool State::*error,
                                                std::string State::*text,
                                                void (LumoParseJsonConfig::*parse)(const std::string&)) {
  State& s = S();
  s.*parsing = true;
  std::string content;
  bool found = false;
  co_await ReadFile(fileName, content, found);
  if (!found) {
    Fail(std::string("Отсутствует файл ") + fileName, s.*error);
    co_return;
  }
  s.*text = content;
  (this->*parse)(content);
}

void LumoParseJsonConfig::ParseAppConfig(const std::string& text) {
  State& s = S();
  LumoAppParamsInside& params = LumoAppParamsInside::Get();
  s.appInfoError = false;
  const json document = ParseOrEmpty(text);
  const json& acs = Section(document, "acs");
  const json& build = Section(document, "build_params");

  // Each required text: its key, where it goes, its log label, its two messages.
  struct Required {
    const json& section;
    const char* key;
    std::string& target;
    const char* label;
    const char* missing;
    const char* empty;
  };
  const Required before[] = {
      {acs, "main_acs_domain", params.main_acs_domain, "Main ACS Domain: ",
       "In file app_config.json, key missing main_acs_domain", "In file app_config.json, key main_acs_domain empty"},
      {acs, "reserve_acs_domain", params.reserve_acs_domain, "Reserve ACS Domain: ",
       "In file app_config.json, key missing reserve_acs_domain",
       "In file app_config.json, key reserve_acs_domain empty"},
  };
  const Required after[] = {
      {build, "build_type", params.build_type, "Build Type: ", "In file app_config.json, key missingbuild_type",
       "In file app_config.json, key build_type empty!"},
      {build, "inner_id", params.inner_id, "InnerID: ", "In file app_config.json, key missing inner_id",
       "In file app_config.json, key inner_id empty!"},
  };
  auto read = [&](const Required& r) {
    const auto value = TextAt(r.section, r.key);
    if (!value) return Fail(r.missing, s.appInfoError), false;
    if (value->empty()) return Fail(r.empty, s.appInfoError), false;
    r.target = *value;
    if (s.DebugMode) s.logger.Info(r.label + *value);
    return true;
  };
  for (const Required& r : before)
    if (!read(r)) return;

  static const json noOptions;
  const json& options = acs.is_object() && acs.contains("options") ? acs["options"] : noOptions;
  if (options.is_array())
    for (const json& option : options)
      if (auto provider = TextAt(option, "provider")) s.listProvider.push_back(*provider);
  try {
    params.options.provider = options.dump();
    if (s.DebugMode) s.logger.Info("Provider: " + params.options.provider);
  } catch (const json::exception&) {
    s.logger.Error("Провайдеры не найдены");
    params.options.provider = "error";
  }

  for (const Required& r : after)
    if (!read(r)) return;

  if (!document.is_object()) return Fail("No file app_config.json", s.appInfoError);
  if (!build.is_object() || !document.contains("build_params"))
    return Fail("In file app_config.json, key missing build_params", s.appInfoError);
  if (!build.contains("available_languages") || !build["available_languages"].is_array())
    return Fail("In file app_config.json, key missing available_languages", s.appInfoError);
  int index = 0;
  for (const json& token : build["available_languages"]) {
    params.availableLanguages.push_back(token.is_string() ? token.get<std::string>() : token.dump());
    if (s.DebugMode)
      s.logger.Info("Available Languages[" + std::to_string(index) + "]: " + params.availableLanguages.back());
    ++index;
  }

  DeploymentSettings& deployment = DeploymentSettings::Get();
  deployment.Read(document);
  // The deployment may name the service (empty: none, the stored or shipped copy serves).
  params.main_acs_domain = DeploymentSettings::Override(DeploymentSettings::CONFIG_SERVICE_VARIABLE,
                                                        deployment.configService.value_or(params.main_acs_domain));
  params._loaded = !s.appInfoError;
  if (params._loaded) EndInit();
}

void LumoParseJsonConfig::ParseDefaultStorageConfig(const std::string& text) {
  State& s = S();
  s.defaultInfoError = false;
  const json document = ParseOrEmpty(text);
  if (!document.is_object() || !document.contains("lumo_behaviour"))
    return Fail("In file default_storage_config.json, key missing 'lumo_behaviour'", s.defaultInfoError);
  const json& section = document["lumo_behaviour"];
  if (section.is_null() || (section.is_string() && section.get<std::string>().empty()) ||
      (section.is_object() && section.empty()))
    Fail("In file app_config.json, key lumo_behaviour empty", s.defaultInfoError);
}

void LumoParseJsonConfig::Fail(const std::string& message, bool& errorFlag) {
  S().logger.Error(message);
  errorFlag = true;
  engine::Application::Quit(1);
}

void LumoParseJsonConfig::EndInit() {
  if (LumoAppParamsInside::Get()._loaded) S().Init.Open();
}

}  // namespace LumoConfigsParser
