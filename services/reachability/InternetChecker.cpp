#include "services/reachability/InternetChecker.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "config/DeploymentSettings.h"
#include "engine/Log.h"
#include "engine/Http.h"
#include "engine/PerRun.h"

namespace {
struct Probe {
  std::function<bool()> probe;
};
}  // namespace

void InternetChecker::SetReachabilityProbe(std::function<bool()> probe) { engine::PerRun<Probe>().probe = std::move(probe); }

bool InternetChecker::IsInternetEnabled() {
  if (const auto& probe = engine::PerRun<Probe>().probe) return probe();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK) &&
         (i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6);
  freeifaddrs(list);
  return up;
}

void InternetChecker::Check(std::function<void()> success, std::function<void()> fail) {
  Instance()->InternetRequest(std::move(success), std::move(fail));
}

void InternetChecker::InternetRequest(std::function<void()> success, std::function<void()> fail) {
  OnSuccess = std::move(success);
  OnFail = std::move(fail);
  IsInternetEnabled() ? InternetAvailable() : InternetIsNotAvailable();
}

void InternetChecker::InternetAvailable() {
  if (auto callback = std::exchange(OnSuccess, nullptr)) callback();
}

void InternetChecker::InternetIsNotAvailable() {
  if (auto callback = std::exchange(OnFail, nullptr)) callback();
}

void InternetChecker::CheckInternetConnection() {
  StopRoutine(checkRoutine_);
  checkRoutine_ = StartRoutine(AskCheckPage());
}

engine::Routine InternetChecker::AskCheckPage() {
  const std::string page = url.empty() ? DeploymentSettings::Get().checkPage : url;
  if (page.empty()) {
    // NOTE: with no check page nothing is asked; the answer is that of a refused request.
    engine::Log::Info("no connectivity check page is set: the internet counts as unreachable");
    InternetIsNotAvailable();
    co_return;
  }
  auto request = engine::Http::Get(page, maxLoadTime);
  co_await engine::Await(request);
  const engine::HttpResponse& response = request->Response();
  // NOTE: only 400 and 502 count among the HTTP errors; another status with a body is an answer.
  const bool transportError = response.status == 0 && !response.error.empty();
  if (transportError || response.status == 400 || response.status == 502 || response.body.empty())
    InternetIsNotAvailable();
  else
    InternetAvailable();
}
