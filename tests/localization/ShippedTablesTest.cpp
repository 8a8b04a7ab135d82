// The string tables and the font that ship in assets/: every language complete, and every
// character they use drawable.
#include <gtest/gtest.h>

#include <filesystem>
#include <iomanip>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "localization/LocalizationController.h"
#include "platform/app/Assets.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/Utf8.h"
#include "platform/storage/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace quorb::testing {
namespace {

using Controller = LocalizationController;

// The languages the game ships, with each one's name for itself.
const std::vector<std::pair<SystemLanguage, std::string>> kShipped{
    {SystemLanguage::English, "English"},   {SystemLanguage::French, "Français"},
    {SystemLanguage::German, "Deutsch"},    {SystemLanguage::Italian, "Italiano"},
    {SystemLanguage::Polish, "Polski"},     {SystemLanguage::Portuguese, "Português"},
    {SystemLanguage::Russian, "Русский"},   {SystemLanguage::Spanish, "Español"},
    {SystemLanguage::Turkish, "Türkçe"},    {SystemLanguage::Ukrainian, "Українська"},
};

// Keys the game looks up by name in its code, and the texts it already shows.
const char* const kKeysTheCodeUses[] = {
    "lang_name", "combo", "from", "more_lifes", "out_of_lifes", "full", "lifes_full", "lifes_notification_name",
    "lifes_notification_desc", "information_notification_channel_name", "information_notification_channel_desc",
    "lifes_restored", "your_lifes_fully_restored", "notification_lets_play", "notification_time_to_play",
    "star_chest", "quorb_chest", "pause", "paused", "resume",
};

// Returns a set, so a translation may reorder or repeat its placeholders but may not drop or add
// one. For example "{1}: {0}, {1}" gives {0} and {1}, the same as "{0} {1}".
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Pads to at least four digits, so ç prints as U+00E7, while longer values keep all their digits.
std::string CodePoint(char32_t c) {
  std::ostringstream s;
  s << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << static_cast<unsigned>(c);
  return s.str();
}

// The tables are loaded once for the whole suite and kept in static state, so its tests must only
// read them.
class ShippedTablesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
    // The settings live in a new temporary folder, so no language stored by an earlier run takes
    // part. If Init fails, the assertion returns before this line and the teardown deletes a null
    // pointer, which does nothing.
    settings = new TempFolder;
    platform::SettingsStore::Instance().Open(settings->File("settings.json"));
    // The capture covers only the load. What it caught is copied out, warnings before errors,
    // because it ends with this function while the tests look at the messages later.
    LogCapture log;
    Controller::Initialize();
    loadWarnings = log.Warnings();
    for (const std::string& e : log.Errors()) loadWarnings.push_back(e);
  }
  static void TearDownTestSuite() {
    delete settings;
    settings = nullptr;
  }

  // A missing table is recorded as a failure, and the key table stands in so that the caller still
  // gets a valid reference. The key table itself must be loaded, which is why the caller asserts
  // that first.
  static const Localization& Table(SystemLanguage language) {
    const Localization* table = Controller::GetLocalizationBySystemLanguage(language);
    EXPECT_NE(table, nullptr) << SystemLanguageName(language);
    return table ? *table : *Controller::GetLocalizationKeys();
  }

  static TempFolder* settings;
  static std::vector<std::string> loadWarnings;
};
TempFolder* ShippedTablesTest::settings = nullptr;
std::vector<std::string> ShippedTablesTest::loadWarnings;

TEST_F(ShippedTablesTest, EveryLanguageTranslatesEveryKey) {
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(loadWarnings.empty()) << "first: " << loadWarnings.front();
  const Localization* keys = Controller::GetLocalizationKeys();
  ASSERT_NE(keys, nullptr);
  // The extra entry is the table of keys, which is held in the same list as the languages: ten
  // languages make eleven tables.
  ASSERT_EQ(Controller::localizations().size(), kShipped.size() + 1);
  for (const char* key : kKeysTheCodeUses) EXPECT_GE(Controller::GetIntKey(key), 0) << key;

  const Localization& english = Table(SystemLanguage::English);
  for (const auto& [language, ownName] : kShipped) {
    const Localization& table = Table(language);
    // Tables are matched by position, so the size must agree before the loop indexes into them.
    // English comes first in the list of languages, which means its size is confirmed before
    // another language is compared with it.
    ASSERT_EQ(table.items.size(), keys->items.size());
    EXPECT_EQ(Controller::GetLanguageName(&table), ownName);
    for (std::size_t i = 0; i < keys->items.size(); ++i) {
      const std::string& key = keys->items[i];
      SCOPED_TRACE(std::string(SystemLanguageName(language)) + " " + key);
      EXPECT_FALSE(table.items[i].empty());
      EXPECT_NE(table.items[i], key) << "untranslated";
      EXPECT_EQ(Placeholders(table.items[i]), Placeholders(english.items[i])) << table.items[i];
    }
  }
}

TEST_F(ShippedTablesTest, TheGameFontDrawsEveryCharacterOfEveryTable) {
  platform::GlyphAtlas atlas;
  std::string error;
  ASSERT_TRUE(atlas.Load(platform::GlyphAtlas::DefaultFontPath(), &error)) << error;
  int checked = 0;
  for (const Localization& table : Controller::localizations()) {
    const Localization& keys = *Controller::GetLocalizationKeys();
    for (std::size_t i = 0; i < table.items.size(); ++i) {
      const std::string& text = table.items[i];
      // The loop has no step of its own: Next moves the byte position past the character it
      // returns, which may take several bytes.
      for (std::size_t at = 0; at < text.size();) {
        const char32_t c = platform::Utf8::Next(text, at);
        ++checked;
        EXPECT_NE(atlas.Find(c), nullptr) << table.GetLanguageString() << ", key " << keys.items[i] << ": "
                                          << CodePoint(c) << " is not in the glyph atlas";
      }
      // Laid out through the atlas, a text takes room: nothing in it measures as nothing.
      if (!text.empty()) {
        EXPECT_GT(atlas.Width(text, 32), 0) << table.GetLanguageString() << ", key " << keys.items[i];
      }
    }
  }
  // Counts characters with repeats. Without this check, empty tables would pass the loops above
  // unnoticed.
  EXPECT_GT(checked, 10000) << "every table was walked";
}

TEST(GameFont, ShipsWithItsLicenceAndAMissingOneSaysWhere) {
  std::string error;
  ASSERT_TRUE(platform::Assets::Init(QUORB_TEST_ASSETS_DIR, "", &error)) << error;
  EXPECT_EQ(platform::GlyphAtlas::DefaultFontPath(),
            platform::Assets::File(platform::GlyphAtlas::kDefaultFontFile));
  EXPECT_TRUE(std::filesystem::is_regular_file(platform::Assets::File("fonts/DejaVuSans-LICENSE.txt")));

  // The assets folder is state shared by the whole program, and this test leaves it on a folder
  // without content. A test that needs content has to call Init itself.
  TempFolder empty;
  ASSERT_TRUE(platform::Assets::Init(empty.Path(), "", &error)) << error;
  platform::GlyphAtlas atlas;
  // The font path is asked for again because it follows the folder chosen last. The error must
  // contain the full path that was tried.
  EXPECT_FALSE(atlas.Load(platform::GlyphAtlas::DefaultFontPath(), &error));
  EXPECT_NE(error.find(empty.Path() + "/fonts/DejaVuSans.ttf"), std::string::npos) << error;
}

}  // namespace
}  // namespace quorb::testing
