/*
 * Checks a settings store that enciphers each value separately in a JSON file and keeps its key in
 * a second file. The fixture supplies a temporary folder with both paths and starts libsodium.
 * Most tests save through one store and open another on the same paths, so the values read have
 * been through the disk; in between, some damage an entry, the key, the file or its permissions.
 * Damaged values must fall back to the caller's default with a warning, while a damaged key must
 * stop the store from opening or saving. Log captures start after the setup, so they count what
 * the step under test reports.
 */
#include "platform/storage/EncryptedSettingsStore.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <latch>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "StorageTestSupport.h"

namespace quorb::platform {
namespace {

using storage_test::Exists;
using storage_test::LogCapture;
using storage_test::Mode;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;
using nlohmann::json;

// The decoded bytes are fewer than the characters of the text, so a buffer of the text's size is
// enough; it is then cut to the length libsodium reports.
std::string Unbase64(const std::string& text) {
  std::string out(text.size(), '\0');
  size_t len = 0;
  sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                    &len, nullptr, sodium_base64_VARIANT_ORIGINAL);
  out.resize(len);
  return out;
}

std::string Base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // The encoded length includes a terminating zero, which must not end up in the JSON string: 3
  // bytes need 5 characters of room, of which 4 are text.
  out.resize(out.size() - 1);
  return out;
}

class EncryptedSettingsStoreTest : public ::testing::Test {
 protected:
  // sodium_init returns 0 the first time, 1 when it has already run and -1 on failure. It runs
  // before each test, so both 0 and 1 must pass.
  void SetUp() override { ASSERT_GE(sodium_init(), 0); }

  // Writes a store holding a few known values and closes it.
  void WriteKnownValues() {
    EncryptedSettingsStore store;
    ASSERT_TRUE(store.Open(file, key));
    store.SetInt("rated2", 4242421);
    store.SetInt("FirstLaunch", 1);
    // This count is beyond 2^53, where a double can no longer hold every integer. A detour through
    // floating point would lose the final 7, and the checks for equal ticks would fail.
    store.SetTimeSpan("notificationsCooldown", TimeSpan::FromTicks(638000000000000007));
    ASSERT_TRUE(store.Save());
  }
  json ReadFileJson() const { return json::parse(ReadBytes(file)); }
  void WriteFileJson(const json& j) const { WriteBytes(file, j.dump()); }

  // The folder must stay declared before the two paths: members are initialised in declaration
  // order, and both paths are made from it.
  TempFolder folder;
  std::string file = folder.File("secure_settings.json");
  std::string key = folder.File("secure_settings.key");
};

TEST_F(EncryptedSettingsStoreTest, ValuesSurviveARestartAndAreNotStoredInTheClear) {
  // The smallest and largest 64-bit values show that neither the sign nor the high bits are lost
  // on the way through the file.
  const std::int64_t ticks[] = {0, -1, 638123456789012345, std::numeric_limits<std::int64_t>::max(),
                                std::numeric_limits<std::int64_t>::min()};
  {
    auto store = std::make_unique<EncryptedSettingsStore>();
    ASSERT_TRUE(store->Open(file, key));
    // A stored zero must differ from a missing key: HasKey is true and GetInt gives 0, not the
    // default of 1 passed below.
    store->SetInt("fpsCap", 0);
    store->SetInt("tutorial_aim", 987654);
    store->SetInt("min", INT_MIN);
    store->SetInt("max", INT_MAX);
    for (size_t i = 0; i < std::size(ticks); ++i) store->SetTimeSpan("span" + std::to_string(i), TimeSpan{ticks[i]});
    store->SetInt("gone", 5);
    store->DeleteKey("gone");
    ASSERT_TRUE(store->Save());
  }
  EncryptedSettingsStore reopened;
  ASSERT_TRUE(reopened.Open(file, key));
  EXPECT_TRUE(reopened.HasKey("fpsCap"));
  EXPECT_EQ(reopened.GetInt("fpsCap", 1), 0);
  EXPECT_EQ(reopened.GetInt("tutorial_aim"), 987654);
  EXPECT_EQ(reopened.GetInt("min"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("max"), INT_MAX);
  for (size_t i = 0; i < std::size(ticks); ++i) {
    EXPECT_EQ(reopened.GetTimeSpan("span" + std::to_string(i)).ticks, ticks[i]) << i;
  }
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetInt("gone", 3), 3);

  const std::string text = ReadBytes(file);
  // Just the values are enciphered. The names stay readable in the JSON, which is how other tests
  // find the entry they change.
  EXPECT_EQ(text.find("987654"), std::string::npos);
  EXPECT_EQ(text.find("638123456789012345"), std::string::npos);
}

TEST_F(EncryptedSettingsStoreTest, AReadOfTheOtherTypeGivesTheDefaultWithoutAWarning) {
  EncryptedSettingsStore store;
  ASSERT_TRUE(store.Open(file, key));
  store.SetInt("n", 5);
  store.SetTimeSpan("t", TimeSpan::FromSeconds(2));
  ASSERT_TRUE(store.Save());
  LogCapture log;
  EncryptedSettingsStore reopened;
  ASSERT_TRUE(reopened.Open(file, key));
  // The defaults 9 and -1 differ from what is stored, so a converted value would show. A wrong
  // type is the caller's mismatch, not damage, hence no warning.
  EXPECT_EQ(reopened.GetTimeSpan("n", TimeSpan{9}).ticks, 9);
  EXPECT_EQ(reopened.GetInt("t", -1), -1);
  EXPECT_TRUE(log.Warnings().empty());
}

// A run that stores nothing makes no key; the first save makes it, and later ones keep it.
TEST_F(EncryptedSettingsStoreTest, TheKeyIsMadeOnceWithOwnerOnlyPermissions) {
  EncryptedSettingsStore store;
  ASSERT_TRUE(store.Open(file, key));
  EXPECT_FALSE(Exists(key)) << "made before anything was saved";
  EXPECT_EQ(store.GetInt("fpsCap", -1), -1);
  store.SetInt("fpsCap", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(Mode(key), 0600u);
  const std::string made = ReadBytes(key);
  // The file holds the raw key bytes and nothing else, so its size is exactly the key length.
  EXPECT_EQ(made.size(), size_t{crypto_secretbox_KEYBYTES});
  EncryptedSettingsStore again;
  ASSERT_TRUE(again.Open(file, key));
  EXPECT_EQ(again.GetInt("fpsCap", -1), 1);
  again.SetInt("fpsCap", 0);
  ASSERT_TRUE(again.Save());
  // A new key on the second save would leave values enciphered with the first one unreadable.
  EXPECT_EQ(ReadBytes(key), made);
  EXPECT_EQ(folder.Entries("secure_settings.key.").size(), 0u) << "no temporary key file is left behind";
}

TEST_F(EncryptedSettingsStoreTest, AKeyReadableByOthersIsTightenedWithAWarning) {
  WriteKnownValues();
  for (const unsigned mode : {0644u, 0640u, 0604u, 0660u, 0666u}) {
    SCOPED_TRACE(mode);
    // Set anew in each round, because the Open of the round before has already tightened the file
    // to 0600.
    ASSERT_EQ(::chmod(key.c_str(), mode), 0);
    LogCapture log;
    EncryptedSettingsStore store;
    ASSERT_TRUE(store.Open(file, key));
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_EQ(Mode(key), 0600u);
    EXPECT_EQ(store.GetInt("rated2"), 4242421);
  }
}

TEST_F(EncryptedSettingsStoreTest, ATamperedValueReadsAsItsDefaultWithOneWarningAndOthersStillRead) {
  // Each edit spoils the entry in one way. The flipped bits and the changed nonce leave the entry
  // well formed, so only the cipher's authentication can catch them. The truncated one keeps three
  // bytes more than the authentication tag, so a check for a minimum length of one tag would let
  // it through.
  const struct {
    const char* name;
    std::function<void(json&)> tamper;
  } cases[] = {
      {"one ciphertext byte flipped",
       [](json& e) {
         std::string sealed = Unbase64(e["value"]);
         sealed[sealed.size() / 2] ^= 0x01;
         e["value"] = Base64(sealed);
       }},
      {"last ciphertext byte flipped",
       [](json& e) {
         std::string sealed = Unbase64(e["value"]);
         sealed.back() ^= 0x80;
         e["value"] = Base64(sealed);
       }},
      {"nonce changed",
       [](json& e) {
         std::string nonce = e["nonce"];
         // Swapping between 0 and 1 always changes the character yet keeps the nonce's length and
         // a valid digit.
         nonce[0] = nonce[0] == '0' ? '1' : '0';
         e["nonce"] = nonce;
       }},
      {"nonce missing", [](json& e) { e.erase("nonce"); }},
      {"nonce too short", [](json& e) { e["nonce"] = "00ff"; }},
      {"ciphertext truncated",
       [](json& e) { e["value"] = Base64(Unbase64(e["value"]).substr(0, crypto_secretbox_MACBYTES + 3)); }},
      {"ciphertext not base64", [](json& e) { e["value"] = "***"; }},
      {"value is a number", [](json& e) { e["value"] = 4242421; }},
      {"entry is plain text", [](json& e) { e = "4242421"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    // WriteKnownValues and ReadFileJson use these members, so pointing them at the new folder
    // gives each case its own undamaged pair of files.
    file = dir.File("secure_settings.json");
    key = dir.File("secure_settings.key");
    WriteKnownValues();
    json j = ReadFileJson();
    c.tamper(j["rated2"]);
    // Copied after the edit, to check later that a save writes the damaged entry back exactly as
    // it was.
    const json tampered = j["rated2"];
    WriteFileJson(j);

    LogCapture log;
    EncryptedSettingsStore store;
    ASSERT_TRUE(store.Open(file, key));
    EXPECT_EQ(store.GetInt("rated2", -1), -1);
    EXPECT_FALSE(store.HasKey("rated2"));
    // One warning covers the opening and both reads. It is an ASSERT because the next line indexes
    // the first element.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("\"rated2\""), std::string::npos);
    EXPECT_FALSE(log.AnyLineContains("4242421")) << "no value reaches the log";
    EXPECT_EQ(store.GetInt("FirstLaunch"), 1);
    EXPECT_EQ(store.GetTimeSpan("notificationsCooldown").ticks, 638000000000000007);

    // Saving keeps the damaged entry as it was until the game sets the key again.
    store.SetInt("FirstLaunch", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFileJson()["rated2"], tampered);
    store.SetInt("rated2", 1);
    ASSERT_TRUE(store.Save());
    EncryptedSettingsStore repaired;
    ASSERT_TRUE(repaired.Open(file, key));
    EXPECT_EQ(repaired.GetInt("rated2"), 1);
    EXPECT_EQ(repaired.GetInt("FirstLaunch"), 2);
  }
}

TEST_F(EncryptedSettingsStoreTest, AValueMovedToAnotherKeyIsRefused) {
  WriteKnownValues();
  json j = ReadFileJson();
  // The moved entries are intact and made with the right key. They can be refused only because
  // each value is bound to the name it was saved under.
  j["FirstLaunchForModeSelect"] = j["rated2"];  // a copy under a new name
  std::swap(j["FirstLaunch"], j["rated2"]);     // and two values trading places
  WriteFileJson(j);

  LogCapture log;
  EncryptedSettingsStore store;
  ASSERT_TRUE(store.Open(file, key));
  EXPECT_EQ(store.GetInt("FirstLaunchForModeSelect", -1), -1);
  EXPECT_EQ(store.GetInt("FirstLaunch", -1), -1);
  EXPECT_EQ(store.GetInt("rated2", -1), -1);
  EXPECT_EQ(log.Warnings().size(), 3u);
  EXPECT_EQ(store.GetTimeSpan("notificationsCooldown").ticks, 638000000000000007);
}

TEST_F(EncryptedSettingsStoreTest, ValuesMadeWithAnotherKeyFileDoNotRead) {
  WriteKnownValues();
  std::filesystem::remove(key);
  LogCapture log;
  EncryptedSettingsStore store;
  // A missing key file does not fail the opening, unlike a damaged one; the old values just cannot
  // be read.
  ASSERT_TRUE(store.Open(file, key));
  EXPECT_EQ(store.GetInt("rated2", -1), -1);
  EXPECT_EQ(store.GetTimeSpan("notificationsCooldown", TimeSpan{-5}).ticks, -5);
  // Two values are read here but three warnings are expected, so at least one does not come from
  // these reads.
  EXPECT_EQ(log.Warnings().size(), 3u);
}

TEST_F(EncryptedSettingsStoreTest, ADamagedKeyFileIsAnErrorAndIsNeverReplaced) {
  WriteKnownValues();
  // One byte short of a key. Putting a new key in its place would make every saved value
  // unreadable for good, even if the right key could still be restored.
  const std::string shortKey(crypto_secretbox_KEYBYTES - 1, 'k');
  WriteBytes(key, shortKey);
  const std::string before = ReadBytes(file);

  LogCapture log;
  EncryptedSettingsStore store;
  EXPECT_FALSE(store.Open(file, key));
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(store.GetInt("rated2", -1), -1);
  store.SetInt("rated2", 7);
  // Values can still be set in memory after a failed Open, but saving is refused; both files must
  // stay the same byte for byte.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(ReadBytes(key), shortKey);
  EXPECT_EQ(ReadBytes(file), before);
}

TEST_F(EncryptedSettingsStoreTest, ADamagedFileGivesDefaultsOneWarningAndIsKeptAside) {
  WriteKnownValues();
  WriteBytes(file, "{\"rated2\": {\"nonce\": ");
  LogCapture log;
  EncryptedSettingsStore store;
  // Damaged values still let the store open, unlike a damaged key: the game can go on with
  // defaults.
  ASSERT_TRUE(store.Open(file, key));
  EXPECT_EQ(store.GetInt("rated2", -1), -1);
  EXPECT_EQ(log.Warnings().size(), 1u);
  const auto aside = folder.Entries("secure_settings.json.corrupt-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(folder.File(aside[0])), "{\"rated2\": {\"nonce\": ");
  // The damaged file is moved, not copied, so nothing stands at the path until the next save.
  EXPECT_FALSE(Exists(file));
}

// Two starts at once must not end with two keys, one of which enciphered values that the
// other cannot read.
TEST_F(EncryptedSettingsStoreTest, StartsRacingToMakeTheKeyAllUseTheSameOne) {
  constexpr int kStarts = 8;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    const std::string roundKey = folder.File("race" + std::to_string(round) + ".key");
    // Each thread has its own values file, and all threads of a round share one key path, so the
    // key is the one thing they race for.
    const auto valuesFile = [&](int i) { return folder.File("race" + std::to_string(round) + "-" + std::to_string(i) + ".json"); };
    std::latch go(kStarts);
    // Ints rather than bools: a vector of bool packs its elements into shared bytes, and threads
    // writing neighbouring elements would then race.
    std::vector<int> saved(kStarts, 0);
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i) {
      starts.emplace_back([&, i] {
        EncryptedSettingsStore store;
        // Each thread waits here until all eight have arrived, so the calls to Open start as close
        // together as possible.
        go.arrive_and_wait();
        if (!store.Open(valuesFile(i), roundKey)) return;
        store.SetInt("who", i);
        saved[i] = store.Save() ? 1 : 0;
      });
    }
    // The joins must come before the results are read; they also make the threads' writes visible
    // here.
    for (auto& t : starts) t.join();
    for (int i = 0; i < kStarts; ++i) {
      ASSERT_EQ(saved[i], 1) << i;
      EncryptedSettingsStore store;
      ASSERT_TRUE(store.Open(valuesFile(i), roundKey));
      // A thread that had enciphered with a key that was then replaced would give -1 here.
      EXPECT_EQ(store.GetInt("who", -1), i);
    }
    EXPECT_EQ(Mode(roundKey), 0600u);
  }
  // Each round leaves eight values files and one key: 10 * (8 + 1) = 90 entries. A leftover
  // temporary file would raise the count.
  EXPECT_EQ(folder.Entries("race").size(), 10u * (kStarts + 1)) << "no temporary key file is left behind";
}

TEST_F(EncryptedSettingsStoreTest, ValuesGoToAnotherStoreInThePlainAndBackWhole) {
  WriteKnownValues();
  EncryptedSettingsStore store;
  ASSERT_TRUE(store.Open(file, key));
  const json exported = store.ExportValues();
  // Each name maps to an object with a single member, whose name gives the type and whose value is
  // plain.
  EXPECT_EQ(exported, (json{{"FirstLaunch", {{"int", 1}}},
                            {"notificationsCooldown", {{"timeSpan", 638000000000000007}}},
                            {"rated2", {{"int", 4242421}}}}));

  TempFolder other;
  EncryptedSettingsStore copy;
  // The copy has its own key path, so enciphered entries could not simply be carried over; the
  // values travel in the plain instead.
  ASSERT_TRUE(copy.Open(other.File("secure_settings.json"), other.File("secure_settings.key")));
  ASSERT_TRUE(copy.ImportValues(exported));
  EXPECT_EQ(copy.GetInt("rated2"), 4242421);
  EXPECT_EQ(copy.GetTimeSpan("notificationsCooldown"), TimeSpan::FromTicks(638000000000000007));
  EXPECT_EQ(copy.ExportValues(), exported);
}

TEST_F(EncryptedSettingsStoreTest, AnImportOfAnyOtherShapeSetsNothing) {
  // These cover a wrong container, a bare value, text for a number, 2^32 (one past 32 bits), an
  // unknown type, two types at once, and a valid entry beside one that is not an integer. That
  // last one shows that a single bad entry keeps the good one out as well.
  const json cases[] = {
      json::array(),
      json{{"a", 1}},
      json{{"a", {{"int", "1"}}}},
      json{{"a", {{"int", 4294967296LL}}}},
      json{{"a", {{"float", 1}}}},
      json{{"a", {{"int", 1}, {"timeSpan", 2}}}},
      json{{"good", {{"int", 1}}}, {"bad", {{"int", 1.5}}}},
  };
  for (const json& c : cases) {
    SCOPED_TRACE(c.dump());
    EncryptedSettingsStore store;
    ASSERT_TRUE(store.Open(file, key));
    EXPECT_FALSE(store.ImportValues(c));
    EXPECT_TRUE(store.ExportValues().empty()) << "all or nothing";
  }
}

}  // namespace
}  // namespace quorb::platform

namespace quorb::platform {
namespace {

// A named pipe in place of the key or of the values would block an ordinary open for ever.
TEST_F(EncryptedSettingsStoreTest, APipeInPlaceOfTheKeyOrTheValuesIsRefusedAtOnce) {
  LogCapture log;
  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a store
  // that did so would hang the test.
  ASSERT_EQ(::mkfifo(key.c_str(), 0600), 0);
  EncryptedSettingsStore store;
  EXPECT_FALSE(store.Open(file, key));
  EXPECT_EQ(log.CountContaining("is not a regular file"), 1);
  EXPECT_FALSE(store.Save()) << "nothing is written over it";

  // The key's pipe has to go first, or the second Open would stop at it and never reach the
  // values.
  std::filesystem::remove(key);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_FALSE(store.Open(file, key));
  // The same log spans both halves, so this is one refusal for the key and one for the values.
  EXPECT_EQ(log.CountContaining("not a regular file"), 2);
}

}  // namespace
}  // namespace quorb::platform
