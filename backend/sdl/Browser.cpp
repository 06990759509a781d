#include "backend/sdl/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace backend {

void OpenInBrowser(const std::string& url) {
  // NOTE: posix_spawnp with an argument vector: the address is never seen by a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    engine::Log::Error("cannot start xdg-open to open " + url);
    return;
  }
  // The browser launcher is reaped in the background so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace backend
