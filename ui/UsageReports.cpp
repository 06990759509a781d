#include "ui/UsageReports.h"

#include "engine/PerRun.h"

namespace {
struct Installation {
  std::shared_ptr<UsageReports> reports;
};
}  // namespace

void UsageReports::Install(std::shared_ptr<UsageReports> reports) {
  engine::PerRun<Installation>().reports = std::move(reports);
}

UsageReports* UsageReports::Installed() { return engine::PerRun<Installation>().reports.get(); }
