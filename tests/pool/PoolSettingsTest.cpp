// The pool's settings table is content: refused with one line naming the file and the field,
// counts checked in the 32-bit type they become.
#include "pool/PoolSettings.h"

#include <gtest/gtest.h>

namespace quorb {
namespace {

TEST(PoolSettings, MalformedOrOutOfRangeSettingsAreRefusedNamingFileAndField) {
  std::string many = R"({"Entries": [)";
  // The `<=` makes one entry more than MAX_ENTRIES, 257 against 256, and the comma goes before
  // each entry but the first.
  for (size_t i = 0; i <= PoolSettings::MAX_ENTRIES; ++i) many += (i ? "," : "") + std::string(R"({"Template": "t"})");
  many += "]}";
  // The messages are compared whole, so a change of wording, field path or range has to be made
  // here too. 4294967296 is 2^32: cut to 32 bits it would become 0 and pass as a valid count, so
  // the range has to be checked on the wide value.
  const struct {
    const char* name;
    std::string json;
    const char* message;
  } cases[] = {
      {"not an object", "[]", "p.json: the file must hold a JSON object"},
      {"no entries", "{}", "p.json: field 'Entries': must be a list"},
      {"a misspelt field", R"({"Entries": [{"Template": "t", "count": 3}]})", "p.json: field 'Entries[0].count': unknown field"},
      {"a count beyond 32 bits", R"({"Entries": [{"Template": "t", "Count": 4294967296}]})",
       "p.json: field 'Entries[0].Count': 4294967296 is outside 0…1000"},
      {"a negative count", R"({"Entries": [{"Template": "t", "Count": -1}]})",
       "p.json: field 'Entries[0].Count': -1 is outside 0…1000"},
      {"a count as a fraction", R"({"Entries": [{"Template": "t", "Count": 1.5}]})",
       "p.json: field 'Entries[0].Count': must be a whole number within 0…1000"},
      {"a template by path", R"({"Entries": [{"Template": "../x"}]})",
       "p.json: field 'Entries[0].Template': is not a plain name (at most 64 characters, no path separators, no "
       "'..', not starting with '.')"},
      {"more entries than any scene pools", many, "p.json: field 'Entries': has 257 entries, more than the 256 allowed"},
  };
  // The texts are all well-formed JSON, so parse succeeds and the refusal comes from FromJson.
  // `error` is new for each case, so no message carries over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(PoolSettings::FromJson(nlohmann::json::parse(c.json), "p.json", &error));
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  const auto ok = PoolSettings::FromJson(nlohmann::json::parse(R"({"Entries": [{"Template": "Soul", "Count": 8}, {"Template": "Ball"}]})"),
                                         "p.json", &error);
  ASSERT_TRUE(ok) << error;
  // Stops here on a wrong size, since the lines below index both entries. The second entry leaves
  // out Count, which is allowed and gives 0.
  ASSERT_EQ(ok->Entries.size(), 2u);
  EXPECT_EQ(ok->Entries[0].Count, 8);
  EXPECT_EQ(ok->Entries[1].Count, 0);
}

}  // namespace
}  // namespace quorb
