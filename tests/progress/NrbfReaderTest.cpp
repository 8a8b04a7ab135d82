// Hand-made streams: orders the format allows but the reference writer does not happen to use,
// and the ways a file can be malformed or hostile.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "ProgressTestSupport.h"
#include "progress/NrbfReader.h"

namespace quorb {
namespace {

using testing::NrbfBuilder;
using testing::WriteNull;
using Part = std::function<void(NrbfBuilder&)>;

// A whole stream around the root's values; `after` adds top-level records after the root.
std::string Stream(Part version = WriteNull, Part stat = WriteNull, Part after = nullptr, Part lifes = WriteNull) {
  // Each part writes one member's value at its place among the root's values, either as a record
  // in place or as a reference to an id that `after` then supplies. With the defaults those
  // members are null, which gives the smallest valid stream.
  NrbfBuilder b;
  b.Header().Library().RootLayout().RootValues(version, WriteNull, lifes, WriteNull, stat);
  if (after) after(b);
  b.End();
  return b.bytes;
}

// A statistic map {"Session": 3} written as top-level records 5 (map), 6 (comparer), 7 (pairs).
void SessionMap(NrbfBuilder& b) {
  // The map names its comparer and pairs by id, so records 6 and 7 have to follow. Array 7 has one
  // pair, object -8, whose key is string 9. The caller still has to put Ref(5) into the root,
  // since an object nobody refers to is an error.
  b.StringDictionary(5, 6, 7).Comparer(6).ArrayHeader(7, 1).StringPair(-8, 9, "Session", 3);
}

TEST(NrbfReader, ObjectsMayComeBeforeTheirReferrersAndLibrariesBetweenMembers) {
  NrbfBuilder b;
  // The header names the root by its id, 1, so the reader cannot take the first object it meets as
  // the root.
  b.Header(1).Library();
  SessionMap(b);  // the map and its parts come first, the root that refers to them last
  b.RootLayout();
  // The values follow the order of ROOT_MEMBERS without names or tags, so one too many or too few
  // shifts all that follow. Ref(5) is the twelfth, the statistic map.
  b.String(3, "1.0").I32(0).Null().I32(0).I64(0).I64(0).I32(0).Null().I32(0).Null().I32(0).Ref(5).I32(0);
  b.Library(4, "Another, Version=1.0.0.0");  // a library record may stand before any value
  // The stored number 10 reads back as GameMode::Classic.
  b.Enum(-10, "Quorb.GameMode", 10).I32(0).I32(0).End();
  std::string error;
  const auto d = NrbfReader::Read(b.bytes, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->appVersion, "1.0");
  EXPECT_EQ(d->currentGameMode, GameMode::Classic);
  ASSERT_TRUE(d->statistic);
  EXPECT_EQ(d->statistic->at("Session"), 3);
}

TEST(NrbfReader, DeepNestingNeedsNoRecursion) {
  // The comparer is a chain of 200000 objects, each holding the next in place.
  NrbfBuilder b;
  b.Header().Library().RootLayout().RootValues(WriteNull, WriteNull, WriteNull, WriteNull, [](NrbfBuilder& s) { s.Ref(5); });
  b.U8(nrbf::SystemClassWithMembersAndTypes).I32(5).Text("Dictionary").I32(3).Text("Version").Text("Comparer").Text("HashSize");
  // One type tag per member, then the primitive types of the two numbers, then Version's value.
  // The bytes that follow are the Comparer's value, where the chain starts.
  b.U8(0).U8(2).U8(0).U8(nrbf::Int32).U8(nrbf::Int32).I32(0);
  b.U8(nrbf::SystemClassWithMembersAndTypes).I32(6).Text("Nest").I32(1).Text("n").U8(nrbf::Object);
  // Each object reuses the layout declared by object 6 and is the single member of the one before
  // it. The ids run from 7 to 200006, and the null after the loop closes the innermost object.
  for (int i = 0; i < 200000; ++i) b.U8(nrbf::ClassWithId).I32(7 + i).I32(6);
  b.Null();
  // This is the HashSize of object 5, read only after the whole chain is finished. Being 0, it
  // lets a map without KeyValuePairs count as empty; the "map without pairs" case below shows the
  // opposite.
  b.I32(0).End();
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  const auto d = NrbfReader::Read(b.bytes, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_TRUE(d->statistic && d->statistic->empty());
  // The bound is generous for linear work, but catches a reader whose cost grows with depth at
  // every step.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

struct BadCase {
  const char* name;
  std::string bytes;
  const char* error;  // part of the expected message
};

// Each case spoils a stream in one respect and keeps the rest well formed, so the expected message
// comes from the check it is meant for and not from an earlier one.
std::vector<BadCase> BadCases() {
  // `length` is the size the item array declares and `size` is the list's own count, so the two
  // can be made to disagree. `items` writes the array's elements and has to account for all
  // `length` of them unless that is the fault under test.
  const auto lifes = [](std::int32_t length, std::int32_t size, Part items) {
    return Stream(WriteNull, WriteNull, nullptr, [=](NrbfBuilder& b) {
      b.U8(nrbf::SystemClassWithMembersAndTypes).I32(5).Text("List").I32(3).Text("_items").Text("_size").Text("_version");
      b.U8(nrbf::Class).U8(0).U8(0).Text("Quorb.LifeItem[]").I32(2).U8(nrbf::Int32).U8(nrbf::Int32);
      b.U8(nrbf::BinaryArray).I32(6).U8(0).I32(1).I32(length).U8(nrbf::Class).Text("Quorb.LifeItem").I32(2);
      items(b);
      b.I32(size).I32(0);
    });
  };
  const std::string valid = Stream();
  std::string trailing = valid + "x";
  std::string wrongVersion = valid;
  // The header is one record-type byte followed by four 32-bit numbers: root id, header id, major
  // and minor version. 1 + 3 * 4 = 13 is therefore the low byte of the minor version.
  wrongVersion[13] = 2;
  std::string noHeader = valid;
  noHeader[0] = 7;

  NrbfBuilder bomb;
  // Lengths are stored seven bits per byte, lowest first. FF FF FF FF 07 gives 2147483647, the
  // largest valid count, so the length itself is accepted and has to be rejected against the bytes
  // that remain.
  bomb.Header().Library().RootLayout().U8(nrbf::BinaryObjectString).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).Text("x");
  bomb.bytes.append(32, '\0');  // enough left for the root's other members
  NrbfBuilder badLength;
  // The fifth byte has room for only three more bits, and 7F sets seven, so this fails as a number
  // before it is compared with the file size.
  badLength.Header().Library().RootLayout().U8(nrbf::BinaryObjectString).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x7F);
  badLength.bytes.append(32, '\0');
  NrbfBuilder goldAsInt64;
  {
    goldAsInt64.Header().Library();
    goldAsInt64.U8(nrbf::ClassWithMembersAndTypes).I32(1).Text(nrbf::ROOT_CLASS).I32(16);
    for (std::string_view m : nrbf::ROOT_MEMBERS) goldAsInt64.Text(m);
    // Sixteen tags, one per root member: 0 primitive, 1 string, 3 system class, 4 class with a
    // library. The type details written next follow the same order but skip the string, which has
    // none.
    for (int t : {1, 0, 3, 0, 0, 0, 0, 3, 0, 3, 0, 3, 0, 4, 0, 0}) goldAsInt64.U8(t);
    goldAsInt64.U8(nrbf::Int32).Text("Dict").U8(nrbf::Int64).U8(nrbf::TimeSpan).U8(nrbf::TimeSpan).U8(nrbf::Int32).Text("List");
    goldAsInt64.U8(nrbf::Int32).Text("Dict").U8(nrbf::Int32).Text("Dict").U8(nrbf::Int32).Text(nrbf::GAME_MODE_CLASS).I32(2);
    goldAsInt64.U8(nrbf::Int32).U8(nrbf::Int32).I32(2);
    // The fourth value, goldAmount, is written with eight bytes to match its declared Int64. The
    // stream stays in step, and only the check of the member's type can fail.
    goldAsInt64.Null().I32(0).Null().I64(0).I64(0).I64(0).I32(0).Null().I32(0).Null().I32(0).Null().I32(0);
    goldAsInt64.Enum(-9, nrbf::GAME_MODE_CLASS, 0).I32(0).I32(0).End();
  }
  NrbfBuilder otherRoot;
  // The members and values are those of a proper root, so the class name is all that differs.
  otherRoot.Header().Library().RootLayout(1, "Quorb.Settings").RootValues(WriteNull, WriteNull, WriteNull, WriteNull, WriteNull).End();
  NrbfBuilder stringRoot;
  stringRoot.Header(3).String(3, "hello").End();

  return {
      {"empty", "", "ends inside the stream header"},
      {"no header", noHeader, "does not start with a serialization header"},
      {"stream version", wrongVersion, "unsupported stream version"},
      {"trailing data", trailing, "after the end of the record"},
      {"missing root", NrbfBuilder().Header(9).Library().End().bytes, "reference to object 9"},
      {"root of another class", otherRoot.bytes, "is a Quorb.Settings, not a Quorb.GameProgressData"},
      {"root is a string", stringRoot.bytes, "root object is not"},
      {"member of another type", goldAsInt64.bytes, "goldAmount is not an Int32"},
      {"untyped class record", Stream([](NrbfBuilder& b) { b.U8(nrbf::ClassWithMembers).I32(3).Text("X").I32(0).I32(2); }),
       "never looked up"},
      {"remote call", Stream([](NrbfBuilder& b) { b.U8(nrbf::MethodCall); }), "remote calls"},
      {"unknown record", Stream([](NrbfBuilder& b) { b.U8(0x63); }), "unknown record type 99"},
      {"null run outside an array", Stream([](NrbfBuilder& b) { b.U8(nrbf::ObjectNullMultiple256).U8(2); }), "outside an array"},
      {"version of the wrong kind", Stream([](NrbfBuilder& b) { b.Ref(5); }, WriteNull, [](NrbfBuilder& b) { b.Comparer(5); }),
       "appVersion is not a string"},
      {"dangling reference", Stream(WriteNull, [](NrbfBuilder& b) { b.Ref(99); }), "reference to object 99"},
      {"object nobody refers to", Stream(WriteNull, WriteNull, [](NrbfBuilder& b) { b.String(50, "stray"); }),
       "object 50 is not part of the saved record"},
      {"id used twice", Stream([](NrbfBuilder& b) { b.String(3, "a"); }, WriteNull, [](NrbfBuilder& b) { b.String(3, "b"); }),
       "object id 3 is used twice"},
      {"string longer than the file", bomb.bytes, "runs past the end of the data"},
      {"string length beyond 31 bits", badLength.bytes, "not a valid 31-bit count"},
      {"bad UTF-8", Stream([](NrbfBuilder& b) { b.String(3, "\xC0\xAF"); }), "not valid UTF-8"},
      {"surrogate in UTF-8", Stream([](NrbfBuilder& b) { b.String(3, "\xED\xA0\x80"); }), "not valid UTF-8"},
      {"map without pairs", Stream(WriteNull, [](NrbfBuilder& b) { b.Ref(5); }, [](NrbfBuilder& b) { b.StringDictionary(5, 6, 0).Comparer(6); }),
       "HashSize but no KeyValuePairs"},
      {"map with a key twice", Stream(WriteNull, [](NrbfBuilder& b) { b.Ref(5); },
                                      [](NrbfBuilder& b) {
                                        // The first pair declares the layout as object -8. The
                                        // second, -10, borrows that layout and refers to the same
                                        // key string 9 with the value 4, so "Session" occurs twice
                                        // with different values.
                                        b.StringDictionary(5, 6, 7).Comparer(6).ArrayHeader(7, 2).StringPair(-8, 9, "Session", 3);
                                        b.U8(nrbf::ClassWithId).I32(-10).I32(-8).Ref(9).I32(4);
                                      }),
       "the same key twice"},
      {"map with a null pair", Stream(WriteNull, [](NrbfBuilder& b) { b.Ref(5); },
                                      [](NrbfBuilder& b) { b.StringDictionary(5, 6, 7).Comparer(6).ArrayHeader(7, 1).Null(); }),
       "a key-value pair is null"},
      {"null run past its array", lifes(2, 0, [](NrbfBuilder& b) { b.U8(nrbf::ObjectNullMultiple256).U8(3); }), "overruns its array"},
      {"list larger than its array", lifes(2, 3, [](NrbfBuilder& b) { b.U8(nrbf::ObjectNullMultiple256).U8(2); }),
       "claims 3 items but its array holds 2"},
      // A few bytes of nulls may not stand for two billion stored lives.
      {"list of a billion nulls", lifes(0x7FFFFFFF, 0x7FFFFFFF, [](NrbfBuilder& b) { b.U8(nrbf::ObjectNullMultiple).I32(0x7FFFFFFF); }),
       "items in a file of"},
      {"negative list size", lifes(1, -1, [](NrbfBuilder& b) { b.Null(); }), "negative size"},
      {"class count larger than the file", Stream([](NrbfBuilder& b) { b.U8(nrbf::SystemClassWithMembersAndTypes).I32(3).Text("X").I32(1 << 30); }),
       "larger than the rest of the data can hold"},
      {"more members than bytes left", Stream([](NrbfBuilder& b) {
         b.U8(nrbf::SystemClassWithMembersAndTypes).I32(3).Text("Wide").I32(100);
         // All names and tags are there, so the declaration itself reads fine. Each of the 100
         // object members would still need at least one byte of value, more than the stream has
         // left.
         for (int i = 0; i < 100; ++i) b.Text("m");
         for (int i = 0; i < 100; ++i) b.U8(nrbf::Object);
       }),
       "an object of 100 members in the last"},
      {"layout never declared", Stream([](NrbfBuilder& b) { b.U8(nrbf::ClassWithId).I32(3).I32(77); }), "not declared before it"},
      {"library never declared", Stream(WriteNull, WriteNull, nullptr, [](NrbfBuilder& b) {
         // The class is complete except for its library: 42 has no library record anywhere in the
         // stream.
         b.U8(nrbf::ClassWithMembersAndTypes).I32(5).Text("L").I32(0).I32(42);
       }),
       "library 42 is used before it is declared"},
  };
}

TEST(NrbfReader, MalformedStreamsGiveAClearError) {
  for (const BadCase& c : BadCases()) {
    SCOPED_TRACE(c.name);
    std::string error;
    // Non-fatal checks, so one failing case does not hide those after it. Each message has to name
    // both the specific fault and the offset at which it was found.
    EXPECT_FALSE(NrbfReader::Read(c.bytes, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
  }
}

TEST(NrbfReader, TheMinimalStreamIsTheEmptyRecord) {
  std::string error;
  const auto d = NrbfReader::Read(Stream(), &error);
  ASSERT_TRUE(d) << error;
  // Members stored as null have to stay unset and not turn into empty strings, maps or lists, or
  // this comparison with a default record would fail.
  EXPECT_EQ(*d, GameProgressData{});
}

}  // namespace
}  // namespace quorb
