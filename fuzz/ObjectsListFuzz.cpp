// The geo-object lists from the content server: a language's list and the English one, each
// parsed, then merged as the catalogue publishes them.

#include <stdexcept>

#include "content/ServerInfoController.h"
#include "engine/SceneObject.h"
#include "fuzz/FuzzRun.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::FuzzRun run;
  static ServerControl::ServerInfoController* catalogue = [] {
    run.Start();
    return engine::SceneObject::Create("Catalogue")->AddComponent<ServerControl::ServerInfoController>();
  }();
  const auto parts = fuzz::Split(data, size, 2);
  try {
    ServerControl::ObjectsDictionary localized = ServerControl::ParseObjectsList(parts[0]);
    const ServerControl::ObjectsDictionary english = ServerControl::ParseObjectsList(parts[1]);
    catalogue->SetObjectsList(std::move(localized), &english);
  } catch (const std::invalid_argument&) {
    // a list the catalogue refuses
  }
  return 0;
}
