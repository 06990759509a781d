#include <cstdlib>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/DeploymentSettings.h"

namespace {

TEST(DeploymentSettingsTest, FileValuesAndEnvironmentOverrides) {
  const auto config = nlohmann::json::parse(R"({"deployment": {
      "privacy_url": "https://a.example/privacy", "tos_url": "https://a.example/terms",
      "review_url": "https://a.example/review", "analytics_journal": false}})");
  setenv(DeploymentSettings::TOS_URL_VARIABLE, "https://b.example/terms", 1);
  setenv(DeploymentSettings::EULA_URL_VARIABLE, "", 1);  // empty: not an override
  DeploymentSettings settings;
  settings.Read(config);
  unsetenv(DeploymentSettings::TOS_URL_VARIABLE);
  unsetenv(DeploymentSettings::EULA_URL_VARIABLE);
  EXPECT_EQ(settings.privacyUrl, "https://a.example/privacy");
  EXPECT_EQ(settings.tosUrl, "https://b.example/terms");
  EXPECT_EQ(settings.eulaUrl, "");
  EXPECT_EQ(settings.reviewUrl, "https://a.example/review");
  EXPECT_FALSE(settings.analyticsJournal);
  DeploymentSettings defaults;
  defaults.Read(nlohmann::json::object());
  EXPECT_TRUE(defaults.analyticsJournal) << "the journal is kept unless switched off";
  EXPECT_EQ(defaults.reviewUrl, "") << "no review prompt without an address";
}

}  // namespace
