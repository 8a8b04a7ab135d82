#pragma once
// A content folder of string tables written by the test, a settings file that outlives
// "restarts" of the app, and a log capture. Tables are given as key → text lists and written
// in the shipped format.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/storage/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {

using Texts = std::vector<std::pair<std::string, std::string>>;

class LocalizationFixture : public ::testing::Test {
 protected:
  static constexpr const char* kSettingsFile = "settings.json";

  LocalizationFixture() {
    std::string error;
    EXPECT_TRUE(platform::Assets::Init(assets.Path(), "", &error)) << error;
    platform::SettingsStore::Instance().Open(data.File(kSettingsFile));
  }

  // keys.json with these keys, in this order.
  void WriteKeys(const std::vector<std::string>& keys) {
    std::string items;
    for (const std::string& k : keys) items += (items.empty() ? "\"" : ", \"") + k + "\"";
    WriteTable("keys.json", "{\"systemLanguage\": \"Unknown\", \"localeName\": \"Keys\", \"items\": [" + items + "]}");
  }
  // A language table mapping each key to its text.
  void WriteLanguage(const std::string& file, const std::string& language, const Texts& texts) {
    std::string items;
    for (const auto& [k, v] : texts) items += (items.empty() ? "\"" : ", \"") + k + "\": \"" + v + "\"";
    WriteTable(file, "{\"systemLanguage\": \"" + language + "\", \"localeName\": \"" + language + "\", \"items\": {" +
                         items + "}}");
  }
  void WriteTable(const std::string& file, const std::string& json) {
    assets.Write(std::string(LocalizationController::TABLES_FOLDER) + "/" + file, json);
  }

  // The usual three tables: keys, English and German.
  void WriteEnglishAndGerman() {
    WriteKeys({"lang_name", "play", "level_number"});
    WriteLanguage("en.json", "English", {{"lang_name", "English"}, {"play", "Play"}, {"level_number", "Level {0}"}});
    WriteLanguage("de.json", "German", {{"lang_name", "Deutsch"}, {"play", "Spielen"}, {"level_number", "Level {0}"}});
  }

  // A new run of the app: the settings come back from their file, the tables from the folder.
  void Restart() {
    platform::SettingsStore::Instance().Open(data.File(kSettingsFile));
    LocalizationController::Initialize();
  }

  SystemLanguage CurrentLanguage() const {
    const Localization* current = LocalizationController::currentLocalization();
    return current ? current->systemLanguage : SystemLanguage::Unknown;
  }

  TempFolder assets;
  TempFolder data;
  LogCapture log;
};

}  // namespace quorb::testing
