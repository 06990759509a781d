#pragma once
// Reads the two shipped configuration files, app_config.json and default_storage_config.json,
// keeps their values class-wide and announces the end of parsing. A missing file or key ends
// the application.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ReadyLatch.h"
#include "engine/Log.h"

// The values parsed from app_config.json.
struct LumoAppParamsInside {
  std::string main_acs_domain;
  std::string reserve_acs_domain;
  std::string build_type;
  std::string inner_id;
  std::vector<std::string> availableLanguages;
  bool _loaded = false;
  struct Options {
    std::string provider;  // compact JSON text of acs.options, or "error"
  } options;

  static LumoAppParamsInside& Get();
};

// A snapshot of the parsed values for other code.
struct LumoAppParams {
  LumoAppParams();
  std::vector<std::string> availableLanguages;
  std::string innerID;
  std::string buildType;
  bool _loaded = false;
};

namespace LumoConfigsParser {

class LumoParseJsonConfig : public engine::Component {
 public:
  static constexpr const char* APP_CONFIG_FILE = "app_config.json";
  static constexpr const char* DEFAULT_STORAGE_CONFIG_FILE = "default_storage_config.json";
  static constexpr const char* TAG = "LumoConfigsParser";

  // Runs the callback at once when parsing has ended, else once when it ends.
  static void isParseEnd(std::function<void()> callback);

  // Class-wide state (one run).
  struct State {
    engine::Ref<LumoParseJsonConfig> Instance;
    bool DebugMode = false;
    engine::ReadyLatch Init;  // open once app_config.json is parsed
    bool appInfoError = false;
    bool defaultInfoError = false;
    bool parsingAppParams = false;
    bool parsingDefaultParams = false;
    std::string app_config;
    std::string default_storage_config;
    std::vector<std::string> listProvider;
    engine::TaggedLogger logger{"[<color=green><b>LumoConfigsParser</b></color>]: "};
  };
  static State& S();

 protected:
  void OnCreate() override;

 private:
  // Reads one of the two files and parses it; a missing file ends the application.
  engine::Routine ReadConfig(const char* fileName, bool State::*parsing, bool State::*error, std::string State::*text,
                             void (LumoParseJsonConfig::*parse)(const std::string&));
  // The file's text (fetched when the shipped folder is an address); false when it is missing.
  engine::Routine ReadFile(const char* fileName, std::string& text, bool& found);
  void ParseAppConfig(const std::string& text);
  void ParseDefaultStorageConfig(const std::string& text);
  void Fail(const std::string& message, bool& errorFlag);
  void EndInit();
};

}  // namespace LumoConfigsParser
