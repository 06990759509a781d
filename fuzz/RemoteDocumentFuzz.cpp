// The remote configuration document: served as the service's answer (first byte even) or kept
// as the stored copy of an earlier run while the service fails (odd), then every getter on each
// of the chosen document's sections.

#include <httplib.h>

#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "config/GCCconfigsHandler.h"
#include "config/LumoParseJsonConfig.h"
#include "engine/Device.h"
#include "engine/PrefStore.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"

namespace {

// A well-formed document with an empty config, written as the shipped default, so that each input
// starts from the same readable fallback.
const char* STORAGE_CONFIG = R"({"lumo_behaviour": {"error": null, "version": "shipped", "config": {}}})";

// A configuration service on 127.0.0.1 answering every request with the current input.
class Service {
 public:
  // The system picks a free port, which is bound before the thread listens on it. The constructor
  // returns only once the server runs, so no request can come too early.
  Service() {
    server_.Post("/", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.status = status_;
      res.set_content(answer_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Stopping makes the listening call return, which lets the join end. The thread must be finished
  // before the members its handler uses are destroyed.
  ~Service() {
    server_.stop();
    thread_.join();
  }
  // The handler runs on the server's threads; one lock over both fields keeps a body from going
  // out with another input's status.
  void Answer(std::string answer, int status) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
    status_ = status;
  }
  // The main and the reserve address are the same service, so a failing answer fails on both.
  std::string AppConfig() const {
    const std::string address = "http://127.0.0.1:" + std::to_string(port_);
    return R"({"acs": {"main_acs_domain": ")" + address + R"(", "reserve_acs_domain": ")" + address +
           R"(", "options": [{"provider": "lumo_behaviour"}, {"provider": "balance"}, {"provider": "offers"}]},
           "build_params": {"build_type": "release", "inner_id": "fuzz", "available_languages": ["EN"]},
           "deployment": {"config_request_timeout": 5}})";
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::string answer_;
  int status_ = 200;
};

// The values are dropped: what is tried is that each typed getter survives a value of any type.
void AskEveryGetter(const std::string& provider, const std::string& param) {
  GCCconfigsHandler::GetParamToString(provider, param);
  GCCconfigsHandler::GetParamToInt(provider, param);
  GCCconfigsHandler::GetParamFloat(provider, param);
  GCCconfigsHandler::GetParamBool(provider, param);
  GCCconfigsHandler::GetParamObject(provider, param);
  GCCconfigsHandler::GetParamJSONArray(provider, param);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static Service service;
  if (size == 0) return 0;
  // A first byte of 4 serves the rest with status 200; 5 makes the service answer 500 and puts the
  // rest in the preferences instead.
  const bool served = data[0] % 2 == 0;
  const std::string document(reinterpret_cast<const char*>(data + 1), size - 1);
  service.Answer(served ? document : "", served ? 200 : 500);
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::APP_CONFIG_FILE, service.AppConfig());
  run.WriteStreaming(LumoConfigsParser::LumoParseJsonConfig::DEFAULT_STORAGE_CONFIG_FILE, STORAGE_CONFIG);
  run.Start();
  // Clears what the previous input left, before the stored copy of this one is written and the
  // components are created to read it.
  engine::PrefStore::DeleteAll();
  engine::PrefStore::SetString("vers_app", engine::Device::AppVersion());
  if (!served) engine::PrefStore::SetString(GCCconfigsHandler::KEY, document);
  engine::SceneObject::Create("LumoConfigsParser")->AddComponent<LumoConfigsParser::LumoParseJsonConfig>();
  engine::SceneObject::Create("GameControlCenter")->AddComponent<GCCconfigsHandler>();
  // Frames are stepped until the handler reports its start as done; yielding gives the server's
  // thread time to answer.
  while (!GCCconfigsHandler::S().EndInit.IsOpen()) {
    run.Steps(1);
    std::this_thread::yield();
  }
  const nlohmann::json& chosen = GCCconfigsHandler::jsonNode();
  AskEveryGetter("balance", "Version");
  if (chosen.is_object()) {
    // The count is raised before the comparison, so at most 31 parameters are asked, whatever the
    // size of the document.
    int asked = 0;
    for (const auto& [provider, section] : chosen.items())
      if (section.is_object() && section.contains("config") && section["config"].is_object())
        for (const auto& [param, value] : section["config"].items())
          if (++asked < 32) AskEveryGetter(provider, param);
  }
  return 0;
}
