// Loading the string tables, choosing the language across runs, translating keys, and what a
// broken table does to the rest.
#include <gtest/gtest.h>

#include <filesystem>

#include "localization/Lc.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationFixture.h"
#include "localization/LocalizationLoader.h"
#include "platform/events/Subscription.h"
#include "platform/storage/AtomicFile.h"

namespace quorb::testing {
namespace {

using Controller = LocalizationController;

// Follows a text from the JSON tables on disk to Lc::Tr, including which language a run starts in.
// A test writes a key table and language tables, calls Restart to begin a new run, and then looks
// at the current language, the translations and the captured log. Tables must be written before
// Restart, which reads them, while a choice of language passes from run to run through the
// settings store. The key table decides which keys exist; a key without a usable text is shown as
// itself, so a fault stays visible without stopping the rest.
class LocalizationControllerTest : public LocalizationFixture {};

TEST_F(LocalizationControllerTest, TranslatesAKnownKeyAndHandsBackAnUnknownOneWithOneWarning) {
  WriteEnglishAndGerman();
  Restart();
  ASSERT_EQ(CurrentLanguage(), SystemLanguage::English);
  EXPECT_EQ(Lc::Tr("play"), "Play");
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  EXPECT_EQ(Lc::Tr("play"), "Spielen");

  // Cleared so that the counts below cover just these lookups.
  log.Clear();
  EXPECT_EQ(Lc::Tr("no_such_key"), "no_such_key");
  EXPECT_EQ(Lc::Tr("no_such_key"), "no_such_key");
  // The language is German by now, so a lookup that ignored case would give Spielen here.
  EXPECT_EQ(Lc::Tr("Play"), "Play") << "keys compare case-sensitively";
  // The key was asked for twice above, so a count of 1 shows that the second miss stayed silent.
  EXPECT_EQ(log.CountContaining("LocalizationController: can't find key no_such_key"), 1)
      << "a text refreshed again and again reports its missing key once";
  EXPECT_EQ(log.CountContaining("can't find key Play"), 1);
}

TEST_F(LocalizationControllerTest, FirstRunSpeaksEnglishAndALaterRunTheStoredChoice) {
  WriteEnglishAndGerman();
  WriteLanguage("fr.json", "French", {{"lang_name", "Français"}, {"play", "Jouer"}, {"level_number", "Niveau {0}"}});

  // First run: nothing stored yet.
  ASSERT_TRUE(Controller::IsFirstRun());
  Restart();
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::English);
  EXPECT_TRUE(log.AnyLineContains("IsFirstRun, DetectSystemLanguage"));
  // Read from the file and not through SettingsStore, whose value in memory would not prove that
  // anything was saved.
  const auto stored = platform::AtomicFile::Read(data.File(kSettingsFile));
  ASSERT_TRUE(stored) << "the first run stores its choice at once";
  // 10 is the number stored for English. The search includes the space after the colon, so it
  // depends on how the settings file is laid out.
  EXPECT_NE(stored->find("\"locale\": 10"), std::string::npos) << *stored;

  // The player picks German; the next run starts in German.
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  Restart();
  EXPECT_FALSE(Controller::IsFirstRun());
  EXPECT_TRUE(log.AnyLineContains("Not IsFirstRun, ReadLocalePreference"));
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::German);
  EXPECT_EQ(Lc::Tr("play"), "Spielen");

  // A run does not undo the choice by itself.
  Restart();
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::German);
}

TEST_F(LocalizationControllerTest, AStoredLanguageThatIsNoLongerShippedFallsBackToEnglish) {
  WriteEnglishAndGerman();
  // The middle number is the subtle one: a table for it does get loaded, but it holds keys and no
  // texts, so finding a table is not enough to accept a stored language.
  for (const int stored : {21 /* Italian, no table */, 43 /* the key table */, 999}) {
    SCOPED_TRACE(stored);
    platform::SettingsStore::Instance().SetInt(Controller::LOCALE_PREFS_KEY, stored);
    // Written out before Restart, because a new run takes its language from the saved settings.
    ASSERT_TRUE(platform::SettingsStore::Instance().Save());
    log.Clear();
    Restart();
    EXPECT_EQ(CurrentLanguage(), SystemLanguage::English) << "texts would otherwise all show their keys";
    EXPECT_EQ(Lc::Tr("play"), "Play");
    EXPECT_EQ(log.CountContaining("no table for the stored language"), 1);
    // The fallback replaces the unusable number, so the next run finds English stored and has no
    // reason to warn again.
    EXPECT_EQ(platform::SettingsStore::Instance().GetInt(Controller::LOCALE_PREFS_KEY), 10);
  }
}

TEST_F(LocalizationControllerTest, LanguageChangesAreAnnouncedAndWithoutATableTextsShowTheirKeys) {
  WriteEnglishAndGerman();
  Restart();
  int announced = 0;
  // Subscribed after Restart, so whatever the start announces is not counted.
  platform::Subscription s = Controller::onOnLocalizationLoad.Subscribe([&announced] { ++announced; });
  ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(log.AnyLineContains("CurrentLocalization: German"));
  // No Italian table was written, so the call reports failure and must leave both the language and
  // the count alone.
  EXPECT_FALSE(Controller::LoadLocalization(SystemLanguage::Italian));
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::German) << "a language without a table changes nothing";
  EXPECT_EQ(announced, 1);

  // The typed null selects the overload that takes a table and leaves no language loaded. This is
  // not announced, so the count stays at 1.
  Controller::LoadLocalization(static_cast<const Localization*>(nullptr));
  EXPECT_EQ(announced, 1);
  log.Clear();
  EXPECT_EQ(Lc::Tr("play"), "play");
  EXPECT_EQ(Lc::Tr("level_number"), "level_number");
  // Two lookups but one warning: the missing table is reported once, not for each text.
  EXPECT_EQ(log.CountContaining("LocalizationController: currentLocalization is null!"), 1);
}

TEST_F(LocalizationControllerTest, LanguagesAreListedByTheirOwnNameInLoadedOrder) {
  // Neither the order of writing (de, fr, en) nor that of the file names (de, en, fr) matches the
  // expected English, French, German, so a list that was left unsorted would show.
  WriteKeys({"lang_name", "play"});
  WriteLanguage("de.json", "German", {{"play", "Spielen"}});  // no name of its own
  WriteLanguage("fr.json", "French", {{"lang_name", "Français"}, {"play", "Jouer"}});
  WriteLanguage("en.json", "English", {{"lang_name", "English"}, {"play", "Play"}});
  Restart();

  const std::vector<Localization>& all = Controller::localizations();
  // The key table counts as one of the four, next to three languages.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].systemLanguage, SystemLanguage::Unknown) << "the key table comes first";
  EXPECT_EQ(Controller::GetLocalizationIndex(Controller::GetLocalizationKeys()), 0);
  // Four tables give three pairs, since the key table is no language a player could pick. Each
  // pair holds the language's name and the name the table gives itself.
  const auto languages = Controller::GetLanguages();
  const std::vector<std::pair<std::string, std::string>> expected{
      {"English", "English"}, {"French", "Français"}, {"German", "German"}};
  EXPECT_EQ(languages, expected) << "by language number; a table without a name is listed under its language";
  // The result is a position in the key table: lang_name is 0 and play is 1. An unknown key gives
  // -1.
  EXPECT_EQ(Controller::GetIntKey("play"), 1);
  EXPECT_EQ(Controller::GetIntKey("missing"), -1);

  // Stepping through the languages skips the key table and wraps round.
  ASSERT_EQ(CurrentLanguage(), SystemLanguage::English);
  std::vector<SystemLanguage> visited;
  // Four steps over three languages reach the wrap and go one beyond it: from English at index 1
  // to 2 and 3, then past the end and over the key table at 0 back to 1, and on to 2 again.
  for (int i = 0; i < 4; ++i) {
    Controller::LoadNextLocalization();
    visited.push_back(CurrentLanguage());
  }
  EXPECT_EQ(visited, (std::vector<SystemLanguage>{SystemLanguage::French, SystemLanguage::German,
                                                  SystemLanguage::English, SystemLanguage::French}));
}

TEST_F(LocalizationControllerTest, WithoutAnEnglishTableTheFirstLanguageIsTaken) {
  WriteKeys({"lang_name", "play"});
  // French comes before German by language number, although de.json would come first by file name.
  WriteLanguage("fr.json", "French", {{"lang_name", "Français"}, {"play", "Jouer"}});
  WriteLanguage("de.json", "German", {{"lang_name", "Deutsch"}, {"play", "Spielen"}});
  Restart();
  EXPECT_EQ(CurrentLanguage(), SystemLanguage::French) << "the first language in loaded order, not the key table";
  EXPECT_EQ(Lc::Tr("play"), "Jouer");
}

// One broken table next to good ones: each fault is one log line naming the file and the key,
// and everything else keeps working.
struct BrokenTableCase {
  const char* name;
  const char* file;
  const char* json;         // the German table
  const char* logged;       // the line says this…
  const char* loggedKey;    // …and names this key (or the parse position)
  const char* germanPlay;   // what "play" shows in German afterwards (nullptr: German is skipped)
};

// The last column tells how far the damage goes. A missing or surplus key costs no other text, a
// value that is not a string makes just its own key show itself, and a file that cannot be used as
// a table drops the language. The last row leaves German intact and repeats English under another
// file name instead.
const BrokenTableCase kBrokenTables[] = {
    {"a key missing", "de.json",
     R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Spielen"}})",
     "lacks keys", "'level_number'", "Spielen"},
    {"a key the key table lacks", "de.json",
     R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Spielen", "level_number": "Level {0}", "plya": "Spiel"}})",
     "keys.json lacks", "'plya'", "Spielen"},
    {"a text that is not a string", "de.json",
     R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": 7, "level_number": "Level {0}"}})",
     "are not texts", "'play'", "play"},
    {"a file that does not parse", "de.json",
     R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Spielen",}})",
     "not valid JSON", "line 1", nullptr},
    {"a language that does not exist", "de.json",
     R"({"systemLanguage": "Germanic", "items": {"lang_name": "Deutsch"}})",
     "field 'systemLanguage'", "skipped", nullptr},
    {"items as a positional list", "de.json",
     R"({"systemLanguage": "German", "items": ["Deutsch", "Spielen", "Level {0}"]})",
     "must map every key", "skipped", nullptr},
    {"a second table of one language", "en2.json",
     R"({"systemLanguage": "English", "items": {"lang_name": "English", "play": "Go"}})",
     "a second table for English", "en.json", "Spielen"},
};

TEST_F(LocalizationControllerTest, ABrokenTableIsReportedOnceAndTheRestStillWorks) {
  for (const BrokenTableCase& c : kBrokenTables) {
    SCOPED_TRACE(c.name);
    // A folder of its own for each row, so no file of the row before is left over. Assets must
    // point to it before Restart reads the tables.
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(platform::Assets::Init(folder.Path(), "", &error)) << error;
    const std::string tables = std::string(Controller::TABLES_FOLDER) + "/";
    folder.Write(tables + "keys.json", R"({"systemLanguage": "Unknown", "items": ["lang_name", "play", "level_number"]})");
    folder.Write(tables + "en.json",
                 R"({"systemLanguage": "English", "items": {"lang_name": "English", "play": "Play", "level_number": "Level {0}"}})");
    // German is loaded at the end of every row, so a good table is needed whenever the broken file
    // is a different one.
    if (std::string(c.file) != "de.json")
      folder.Write(tables + "de.json",
                   R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Spielen", "level_number": "Level {0}"}})");
    folder.Write(tables + c.file, c.json);
    // A successful switch at the end of a row stores German, which would otherwise be the starting
    // language of the next row and fail its check for English.
    platform::SettingsStore::Instance().DeleteAll();  // every case is a first run
    ASSERT_TRUE(platform::SettingsStore::Instance().Save());
    log.Clear();
    Restart();

    const std::string file = tables + c.file;
    int reports = 0;
    for (const std::string& line : log.Warnings()) {
      // Lines about other files are passed over here and caught by the total count after the loop.
      if (line.find(file) == std::string::npos) continue;
      ++reports;
      EXPECT_NE(line.find(c.logged), std::string::npos) << line;
      EXPECT_NE(line.find(c.loggedKey), std::string::npos) << line;
    }
    EXPECT_EQ(reports, 1) << "one line for the broken file";
    EXPECT_EQ(log.Warnings().size(), 1u) << "and nothing about the good ones";

    EXPECT_EQ(CurrentLanguage(), SystemLanguage::English);
    // In the row with two English tables this also shows that en.json wins: its text is Play,
    // while the second table says Go.
    EXPECT_EQ(Lc::Tr("play"), "Play") << "English is untouched";
    EXPECT_EQ(Lc::Tr("level_number"), "Level {0}");
    const bool germanLoaded = Controller::LoadLocalization(SystemLanguage::German);
    // A table with one bad entry still loads. Only a row whose expected text is null must fail
    // here, and then there is no German text to look at.
    EXPECT_EQ(germanLoaded, c.germanPlay != nullptr);
    if (germanLoaded) {
      EXPECT_EQ(Lc::Tr("play"), c.germanPlay);
      EXPECT_EQ(Controller::GetCurrentLanguageReadableName(), "Deutsch");
    }
  }
}

// Tables are read by a fast parser, with the game's JSON reader behind it for what it turns
// down: either way a table means the same, and its faults read the same.
TEST_F(LocalizationControllerTest, UnusualButValidJsonReadsAsAnyJsonReaderWouldSeeIt) {
  struct Case {
    const char* name;
    std::string json;         // the German table
    const char* germanPlay;   // what "play" shows in German
    const char* logged;       // a warning about de.json says this (nullptr: none)
  };
  // The three bytes of a UTF-8 byte-order mark. They are kept in an ordinary string because a raw
  // string would not process the escapes.
  const std::string bom = "\xEF\xBB\xBF";
  const Case cases[] = {
      {"a byte-order mark", bom + R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Spielen", "level_number": "Stufe {0}"}})",
       "Spielen", nullptr},
      {"a key given twice keeps its last text", R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Alt", "level_number": "Stufe {0}", "play": "Spielen"}})",
       "Spielen", nullptr},
      {"a number beyond 64 bits is no text", R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": 123456789012345678901234567890, "level_number": "Stufe {0}"}})",
       "play", "keys 'play' are not texts"},
      {"minus zero is no text", R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": -0, "level_number": "Stufe {0}"}})",
       "play", "keys 'play' are not texts"},
      {"unknown keys are named in name order", R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "zz": "", "play": "Spielen", "aa": "", "level_number": "Stufe {0}", "aa": ""}})",
       "Spielen", "has keys 'aa', 'zz' that"},
      {"unknown fields are named in name order", R"({"zeta": 1, "systemLanguage": "German", "alpha": 2, "items": {"lang_name": "Deutsch", "play": "Spielen", "level_number": "Stufe {0}"}})",
       "Spielen", "unknown fields 'alpha', 'zeta' are ignored"},
      {"the last systemLanguage counts", R"({"systemLanguage": "French", "items": {"lang_name": "Deutsch", "play": "Spielen", "level_number": "Stufe {0}"}, "systemLanguage": "German"})",
       "Spielen", nullptr},
      {"text escapes and non-ASCII", R"({"systemLanguage": "German", "items": {"lang_name": "Deutsch", "play": "Sp\u0069elen \"\u00fc\" \ud83d\ude00 ö", "level_number": "Stufe {0}"}})",
       "Spielen \"ü\" \xF0\x9F\x98\x80 ö", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTable("keys.json", R"({"systemLanguage": "Unknown", "items": ["lang_name", "play", "level_number"]})");
    WriteLanguage("en.json", "English", {{"lang_name", "English"}, {"play", "Play"}, {"level_number", "Level {0}"}});
    WriteTable("de.json", c.json);
    // Cleared before Restart, since the warnings looked at below arise while the tables are read.
    log.Clear();
    Restart();
    std::vector<std::string> about;
    for (const std::string& line : log.Warnings())
      if (line.find("de.json") != std::string::npos) about.push_back(line);
    if (c.logged) {
      // An assertion and not an expectation, because front() on the next line needs an element.
      ASSERT_EQ(about.size(), 1u);
      EXPECT_NE(about.front().find(c.logged), std::string::npos) << about.front();
    } else {
      // The message is built only when the expectation fails, which means there is a line, so
      // front() is never called on an empty vector.
      EXPECT_TRUE(about.empty()) << about.front();
    }
    // From the second round on German is already the stored language. Loading it explicitly brings
    // each round to the same state, whatever language it started in.
    ASSERT_TRUE(Controller::LoadLocalization(SystemLanguage::German));
    EXPECT_EQ(Lc::Tr("play"), c.germanPlay);
    EXPECT_EQ(Controller::GetCurrentLanguageReadableName(), "Deutsch");
  }
}

TEST_F(LocalizationControllerTest, WithoutAKeyTableEveryTextShowsItsKey) {
  WriteLanguage("en.json", "English", {{"play", "Play"}});
  Restart();
  EXPECT_EQ(log.CountContaining("no key table"), 1);
  // The English table has nothing wrong with it, but without a key table no table is kept, so even
  // a key it defines comes back unchanged.
  EXPECT_TRUE(Controller::localizations().empty());
  EXPECT_EQ(Lc::Tr("play"), "play");
  EXPECT_TRUE(Controller::GetLanguages().empty());
}

TEST_F(LocalizationControllerTest, TheKeyTableKeepsTheFirstPlaceOfARepeatedKey) {
  // Positions count usable keys at their first appearance. The empty text at items[2], the number
  // at items[3] and the second play take no place, so menu gets position 2 although it stands at
  // index 5 in the list.
  WriteTable("keys.json", R"({"systemLanguage": "Unknown", "items": ["lang_name", "play", "", 3, "play", "menu"]})");
  WriteLanguage("en.json", "English", {{"lang_name", "English"}, {"play", "Play"}, {"menu", "Menu"}});
  Restart();
  EXPECT_EQ(Controller::GetIntKey("play"), 1);
  EXPECT_EQ(Controller::GetIntKey("menu"), 2);
  EXPECT_EQ(Lc::Tr("menu"), "Menu");
  // Each kind of fault gets one line, and the second line gathers both unusable entries by their
  // index in the file.
  EXPECT_EQ(log.CountContaining("listed twice"), 1);
  EXPECT_EQ(log.CountContaining("'items[2]', 'items[3]' are not keys"), 1);
}

TEST_F(LocalizationControllerTest, TablesAreReadAsRegularFilesOfBoundedSize) {
  WriteEnglishAndGerman();
  // Padding after the closing brace keeps the JSON valid: only the size is wrong.
  const std::string oversized =
      R"({"systemLanguage": "French", "items": {}})" + std::string(LocalizationLoader::MAX_TABLE_BYTES, ' ');
  // The padding alone is as long as the limit, so the JSON in front of it takes the file just
  // over.
  WriteTable("zz.json", oversized);
  // A directory whose name ends like a table's, which a search by file name alone would pick up.
  std::filesystem::create_directory(assets.File(std::string(Controller::TABLES_FOLDER) + "/dir.json"));
  Restart();
  EXPECT_EQ(log.CountContaining("localization/zz.json: cannot be read: larger than " +
                                std::to_string(LocalizationLoader::MAX_TABLE_BYTES) + " bytes"),
            1);
  // The refused file was the only French one, so the language is absent altogether and not present
  // with empty texts.
  EXPECT_EQ(Controller::GetLocalizationBySystemLanguage(SystemLanguage::French), nullptr);
  // The three are the key table, English and German.
  EXPECT_EQ(Controller::localizations().size(), 3u) << "the folder named like a table is passed over";
}

}  // namespace
}  // namespace quorb::testing
