#include "config/GCCconfigsHandler.h"

#include <nlohmann/json.hpp>

#include "config/DeploymentSettings.h"
#include "config/GCCStaticData.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/Http.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/OutsideText.h"
#include "engine/PerRun.h"
#include "engine/PrefStore.h"
#include "engine/SceneManager.h"

using nlohmann::json;

namespace {

struct Document {
  json jsonNode;
};

// The longest text a parameter of the document keeps; longer is cut where it is read.
constexpr std::size_t MAX_TEXT_CHARACTERS = 10000;

// Every text of the document, its members' names too, cleaned as outside text.
void CleanTexts(json& node) {
  if (node.is_string()) {
    node = engine::OutsideText::Clean(node.get_ref<const std::string&>(), MAX_TEXT_CHARACTERS);
  } else if (node.is_array()) {
    for (json& element : node) CleanTexts(element);
  } else if (node.is_object()) {
    json cleaned = json::object();
    for (auto& [name, value] : node.items()) {
      CleanTexts(value);
      cleaned[engine::OutsideText::Clean(name, MAX_TEXT_CHARACTERS)] = std::move(value);
    }
    node = std::move(cleaned);
  }
}

// jsonNode[provider]["config"][param], or null.
const json* Param(const json& document, const std::string& provider, const std::string& param) {
  if (!document.is_object() || !document.contains(provider)) return nullptr;
  const json& section = document[provider];
  if (!section.is_object() || !section.contains("config") || !section["config"].is_object()) return nullptr;
  const json& config = section["config"];
  if (!config.contains(param) || config[param].is_null()) return nullptr;
  return &config[param];
}

const json* ParamOrLog(const json& document, const std::string& provider, const std::string& param) {
  const json* value = Param(document, provider, param);
  if (!value) engine::Log::Error("Не найден \"" + param + "\" параметр");
  return value;
}

// The parameter converted with the check: 0 when it is missing, or not a number in range (logged).
template <class T>
T NumberOrZero(const json* value, const std::string& param, std::optional<T> (*convert)(const json&)) {
  if (!value) return 0;
  if (const std::optional<T> number = convert(*value)) return *number;
  engine::Log::Warning("\"" + param + "\" is not a number in range: " + value->dump());
  return 0;
}

}  // namespace

GCCconfigsHandler::State& GCCconfigsHandler::S() { return engine::PerRun<State>(); }

json& GCCconfigsHandler::jsonNode() { return engine::PerRun<Document>().jsonNode; }

void GCCconfigsHandler::isInitPlugin(std::function<void()> callback) { S().EndInit.WhenReady(std::move(callback)); }

void GCCconfigsHandler::OnCreate() {
  engine::Ref<GCCconfigsHandler> self(this);
  LumoConfigsParser::LumoParseJsonConfig::isParseEnd([self] {
    if (!self) return;
    State& s = S();
    if (s.Instance && s.Instance != self) {
      engine::Destroy(self->Owner());
      return;
    }
    s.Instance = self;
    engine::DontDestroyOnLoad(self->Owner());
    self->Load();
  });
}

void GCCconfigsHandler::Load() {
  State& s = S();
  if (GCCStaticData::UpdateVersionApp()) engine::PrefStore::DeleteKey(s.key);
  s.mod = GCCStaticData::GetMod();
  s.UID = GCCStaticData::GetUniqueID();
  const GCCStaticData& data = GCCStaticData::Get();
  if (data.main_acs_domain.empty()) {
    engine::Log::Info("no configuration service is set: the stored or shipped configuration serves");
    s.default_storage_config_load = "error";
    ApplyConfigs(false);
    return;
  }
  const std::string url = data.main_acs_domain + data.url_acs;
  const std::string body =
      "{\"mode\": \"" + s.mod + "\",\"uid\": \"" + s.UID + "\", \"configs\":" + data.options_acs + "}";
  StartRoutine(Request(url, body));
}

engine::Routine GCCconfigsHandler::Request(std::string url, std::string body) {
  auto request = engine::Http::Post(url, std::move(body), {{"Content-Type", "application/json"}},
                                    DeploymentSettings::Get().configRequestTimeout);
  co_await engine::Await(request);
  State& s = S();
  const engine::HttpResponse& response = request->Response();
  if (!response.Succeeded()) {
    engine::Log::Error("<b>Request result: " + response.error + "</b>");
    s.default_storage_config_load = "error";
  } else {
    engine::Log::Info("<color=green><b>Request result: Success</b></color>");
    s.postRequestResult = response.body;
  }
  ApplyConfigs(true);
}

bool GCCconfigsHandler::AnswerIsUsable() {
  State& s = S();
  if (s.default_storage_config_load == "error") return false;
  s.default_storage_config_load = s.postRequestResult;
  const json answer = engine::Json::Parse(s.postRequestResult);
  if (!answer.is_object()) return false;
  const std::string& requested = LumoAppParamsInside::Get().options.provider;
  for (const char* section : {"offers", "balance", "lumo_behaviour"}) {
    if (requested.find(section) == std::string::npos) continue;
    try {
      if (answer.contains(section) && answer[section].contains("error") && !answer[section]["error"].is_null())
        return false;
    } catch (const json::exception& error) {
      engine::Log::Exception(error);
      return false;
    }
  }
  return true;
}

void GCCconfigsHandler::ApplyConfigs(bool fetched) {
  State& s = S();
  const bool usable = AnswerIsUsable();
  if (!usable) s.balancer_config = "error";
  std::string chosen;
  if (usable) {
    chosen = s.default_storage_config_load;
    engine::Log::Info("<color=green><b>Получение конфигураций с сервера завершено успешно</b></color>");
  } else if (engine::PrefStore::HasKey(s.key) && engine::Json::Parse(engine::PrefStore::GetString(s.key)).is_object()) {
    chosen = engine::PrefStore::GetString(s.key);
    if (fetched) engine::Log::Error("<b>Получение конфигураций с сервера завершено с ошибкой, конфигурации взяты из PrefStore</b>");
  } else {
    chosen = LumoConfigsParser::LumoParseJsonConfig::S().default_storage_config;
    if (fetched)
      engine::Log::Error(
          "<b>Получение конфигураций с сервера завершено с ошибкой, конфигурации взяты из default_storage_config</b>");
  }
  s.default_storage_config = chosen;
  engine::PrefStore::SetString(s.key, chosen);
  engine::PrefStore::Save();
  jsonNode() = engine::Json::Parse(engine::PrefStore::GetString(s.key));
  CleanTexts(jsonNode());
  s.EndInit.Open();
}

std::string GCCconfigsHandler::GetParamToString(const std::string& provider, const std::string& param) {
  const json* value = ParamOrLog(jsonNode(), provider, param);
  return value ? value->dump() : "error";
}

int GCCconfigsHandler::GetParamToInt(const std::string& provider, const std::string& param) {
  const json stored = engine::Json::Parse(engine::PrefStore::GetString(KEY));
  const json* value = ParamOrLog(stored, provider, param);
  return NumberOrZero(value, param, &engine::Json::ToInt32);
}

float GCCconfigsHandler::GetParamFloat(const std::string& provider, const std::string& param) {
  const json* value = ParamOrLog(jsonNode(), provider, param);
  return NumberOrZero(value, param, &engine::Json::ToFloat);
}

bool GCCconfigsHandler::GetParamBool(const std::string& provider, const std::string& param) {
  const json* value = ParamOrLog(jsonNode(), provider, param);
  return value && value->is_boolean() && value->get<bool>();
}

json GCCconfigsHandler::GetParamObject(const std::string& provider, const std::string& param) {
  const json* value = ParamOrLog(jsonNode(), provider, param);
  return value && value->is_object() ? *value : json("");
}

json GCCconfigsHandler::GetParamJSONArray(const std::string& provider, const std::string& param) {
  const json* value = ParamOrLog(jsonNode(), provider, param);
  return value && value->is_array() ? *value : json::array();
}

void GCCconfigsHandler::GCCConfigs() { engine::Log::Error("Метод GCCConfigs устарел, пожалуйста, не используйте его"); }
