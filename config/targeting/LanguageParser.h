#pragma once
// Texts of the targeting values by the device's language.

#include <optional>
#include <string>

#include "engine/Device.h"

class LanguageParser {
 public:
  static constexpr const char* CODES[] = {"EN", "DE", "IT", "ES", "PT", "FR", "CN", "JA", "RU", "KO", "AR", "TR", "VI", "DA", "PL", "NB"};

  // The code of a system language in this table; nothing for any other.
  static std::optional<std::string> CodeOf(engine::SystemLanguage language);
  // The text for the device's language at textsKey/currentText under balance/config, else its
  // English text, else the empty string.
  static std::string CurrentButtonText(const std::string& textsKey, const std::string& currentText);
};
