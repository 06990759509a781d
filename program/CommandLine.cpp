#include "program/CommandLine.h"

#include <charconv>

namespace program {
namespace {

bool ParseInt(const std::string& text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseWindow(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  return x != std::string::npos && ParseInt(text.substr(0, x), width) && ParseInt(text.substr(x + 1), height) &&
         width > 0 && height > 0;
}

}  // namespace

const char* Usage() {
  return "usage: terrella [--language NAME] [--data-dir DIR] [--window WxH] [--headless]\n"
         "                [--frames N] [--screenshot FILE] [--demo]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--demo") {
      line.demo = true;
    } else if (arg == "--no-analytics") {
      line.noAnalytics = true;
    } else if (arg == "--language") {
      if (!value(line.language)) return std::nullopt;
    } else if (arg == "--data-dir") {
      if (!value(line.dataDir)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!value(line.screenshot)) return std::nullopt;
    } else if (arg == "--window") {
      if (!value(text)) return std::nullopt;
      if (!ParseWindow(text, line.windowWidth, line.windowHeight)) {
        error = "--window takes WIDTHxHEIGHT, e.g. 1280x720";
        return std::nullopt;
      }
    } else if (arg == "--frames") {
      if (!value(text)) return std::nullopt;
      if (!ParseInt(text, line.frames) || line.frames < 0) {
        error = "--frames takes a whole number of frames";
        return std::nullopt;
      }
    } else {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  return line;
}

}  // namespace program
