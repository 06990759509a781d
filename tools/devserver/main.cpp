// devserver: a stand-in content server and configuration service on 127.0.0.1, serving files
// from a folder, so that the whole network path of the program can be tried by hand.
//
//   devserver [--port N] [--root DIR]
//     GET  /api/v1/geo-objects?locale=XX&limit=N  → DIR/geo-objects/XX.json
//     POST /api/v1/get-config                     → DIR/config.json
//     GET  /generate_204                          → a short non-empty page (the check page)

#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A language code of two upper-case letters, so that the file name cannot leave the folder.
bool IsLanguageCode(const std::string& code) {
  return code.size() == 2 && std::isupper(static_cast<unsigned char>(code[0])) &&
         std::isupper(static_cast<unsigned char>(code[1]));
}

void Serve(httplib::Response& res, const std::optional<std::string>& body, const std::string& what) {
  if (!body) {
    res.status = 404;
    res.set_content("no " + what + "\n", "text/plain");
    return;
  }
  res.set_content(*body, "application/json; charset=utf-8");
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8787;
  std::filesystem::path root = "devserver-data";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (std::from_chars(value.data(), value.data() + value.size(), port).ec != std::errc() || port <= 0) {
        std::cerr << "devserver: --port takes a port number\n";
        return 2;
      }
    } else if (arg == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else {
      std::cerr << "usage: devserver [--port N] [--root DIR]\n";
      return 2;
    }
  }
  httplib::Server server;
  server.Get("/api/v1/geo-objects", [&](const httplib::Request& req, httplib::Response& res) {
    const std::string locale = req.get_param_value("locale");
    if (!IsLanguageCode(locale)) {
      res.status = 400;
      res.set_content("locale must be a language code such as EN\n", "text/plain");
      return;
    }
    Serve(res, ReadFile(root / "geo-objects" / (locale + ".json")), "list for " + locale);
  });
  server.Post("/api/v1/get-config", [&](const httplib::Request& req, httplib::Response& res) {
    std::cout << "get-config: " << req.body << std::endl;
    Serve(res, ReadFile(root / "config.json"), "config.json");
  });
  server.Get("/generate_204", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok\n", "text/plain"); });
  server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
    std::cout << req.method << ' ' << req.path << " → " << res.status << std::endl;
  });
  std::cout << "devserver: http://127.0.0.1:" << port << " serving " << std::filesystem::absolute(root) << std::endl;
  if (!server.listen("127.0.0.1", port)) {
    std::cerr << "devserver: cannot listen on 127.0.0.1:" << port << '\n';
    return 1;
  }
  return 0;
}
