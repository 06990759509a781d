#pragma once
// Look-ups in the applied configuration document by a slash-separated path:
// section → "config" → the path's keys. The walk stops at the first absent key.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Acs {

// Values under "balance"; nothing before the document is applied.
class AcsParseData {
 public:
  static std::optional<nlohmann::json> GetElementData(const std::string& path);
  // The JSON text trimmed of blanks, apostrophes, double quotes and backslashes at both ends;
  // the empty string (and an error line) when nothing is there.
  static std::string GetElement(const std::string& path);
};

// The value of `path` under section/"config" of the document, when the document is applied.
std::optional<nlohmann::json> Find(const std::string& section, const std::string& path);
// The JSON text of a value, trimmed at both ends of the characters given.
std::string TextForm(const nlohmann::json& value, const std::string& trimmed);

}  // namespace Acs

namespace AcsInspectorParse {

// Values under "offers"; nothing before the document is applied.
class AcsParseData {
 public:
  static std::optional<nlohmann::json> GetElementData(const std::string& path);
  // The JSON text trimmed of blanks, apostrophes and double quotes at both ends.
  static std::string GetElement(const std::string& path);
};

}  // namespace AcsInspectorParse

namespace GameDev::Extensions {

// Values under a section the caller names; logs when asked before the document is applied.
class AcsParse {
 public:
  static std::optional<nlohmann::json> GetElementData(const std::string& section, const std::string& path);
  // The text form of the value under "offers".
  static std::string GetElement(const std::string& path);
};

}  // namespace GameDev::Extensions
