// Reading outside JSON: every text gives the value nlohmann's own reader gives, value for value
// and type for type (content code asks is_number_unsigned and the like), whichever parser took
// it; and what no reader takes comes back as one printable reason.
#include "platform/storage/JsonText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorb::platform {
namespace {

using nlohmann::json;

// Equal values of equal types all the way down (json's == takes 1 and 1u, or 1 and 1.0, as one).
void ExpectSameTree(const json& got, const json& want, const std::string& where) {
  // The branches below go by the type of want and use got the same way, so a mismatch must end
  // this call first. An ASSERT returns from this level only: the caller goes on to the next
  // element, and one run can report several differences.
  ASSERT_EQ(got.type(), want.type()) << where << ": " << got.dump() << " against " << want.dump();
  if (want.is_object()) {
    // Equal sizes, with every wanted name found in got, mean that got holds no extra names.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (auto it = want.begin(); it != want.end(); ++it) {
      ASSERT_TRUE(got.contains(it.key())) << where << "." << it.key();
      ExpectSameTree(got.at(it.key()), it.value(), where + "." + it.key());
    }
  } else if (want.is_array()) {
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < want.size(); ++i) ExpectSameTree(got[i], want[i], where + "[" + std::to_string(i) + "]");
  } else if (want.is_number_float()) {
    // Negative zero equals zero under ==, so the sign is compared apart: -0.0 against 0.0 would
    // pass == but fails here.
    EXPECT_EQ(std::signbit(got.get<double>()), std::signbit(want.get<double>())) << where;
    EXPECT_EQ(got.dump(), want.dump()) << where;
  } else {
    EXPECT_EQ(got, want) << where;
  }
}

// Each text is read by JsonText and by json::parse and the two trees are compared, so no expected
// values are written down. Plain 0 becomes an unsigned number in nlohmann's reader and -0 a signed
// one, which is why both are listed.
TEST(JsonTextTest, EveryTextReadsAsNlohmannReadsIt) {
  const char* const texts[] = {
      R"({"a": 1, "b": -1, "c": 1.0, "d": 1e2, "e": -0.0, "f": 0, "g": -0, "h": [-0, -0.5, -0e1]})",
      R"([18446744073709551615, 9223372036854775807, 9223372036854775808, -9223372036854775808])",
      R"([123456789012345678901234567890, -9223372036854775809, 5e-400])",  // beyond 64 bits, below double
      R"({"twice": 1, "other": true, "twice": "last"})",                                // a repeated name
      R"({"": null, "z": {}, "y": [], "x": [[[]]], "w": false})",
      "\xEF\xBB\xBF{\"after\": \"a byte-order mark\"}",
      R"(["\u00fc\ud83d\ude00\"\\\/\b\f\n\r\t", "ö", "\u0000"])",
      "  \n\t 42 \r\n",
      R"("just a string")",
      "0.1",
      "-0",
  };
  const std::string deepest = std::string(JsonText::MAX_DEPTH, '[') + std::string(JsonText::MAX_DEPTH, ']');
  std::string deepestReason;
  const std::optional<json> deep = JsonText::Parse(deepest, &deepestReason);
  ASSERT_TRUE(deep) << "nesting up to the limit is read: " << deepestReason;
  ExpectSameTree(*deep, json::parse(deepest), "$");
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string reason;
    const std::optional<json> got = JsonText::Parse(text, &reason);
    ASSERT_TRUE(got) << reason;
    ExpectSameTree(*got, json::parse(text), "$");
  }
}

TEST(JsonTextTest, TheShippedContentReadsAsNlohmannReadsIt) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORB_TEST_ASSETS_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    SCOPED_TRACE(entry.path().string());
    const std::optional<json> got = JsonText::Parse(bytes.str());
    ASSERT_TRUE(got);
    ExpectSameTree(*got, json::parse(bytes.str()), "$");
    ++files;
  }
  // An assets folder without JSON files would give the loop nothing to compare and still pass, so
  // a minimum count is asked for.
  EXPECT_GT(files, 100);
}

TEST(JsonTextTest, WhatNoReaderTakesComesBackAsOnePrintableReason) {
  struct Case {
    std::string text;
    const char* reason;
  };
  // Columns count from 1. In {"a": 1,} the closing brace is the ninth character; in {"a": 1} {"b":
  // 2} the second object starts at the tenth.
  const Case cases[] = {
      {R"({"a": 1,})", "line 1, column 9"},
      {"", "line 1, column 1"},
      {R"({"a": 1} {"b": 2})", "line 1, column 10"},
      {"[\"\xFF\"]", "invalid string"},
      {"[1e400]", "number overflow"},
      {std::string(JsonText::MAX_DEPTH + 1, '[') + std::string(JsonText::MAX_DEPTH + 1, ']'), "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string reason;
    EXPECT_FALSE(JsonText::Parse(c.text, &reason));
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    // 0x20 to 0x7e is printable ASCII, so a line break or a raw byte copied from the text, such as
    // the 0xFF above, fails.
    for (const char ch : reason) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << reason;
  }
}

}  // namespace
}  // namespace quorb::platform
