#pragma once
// Helpers for the saved-progress tests: fixture files, a temporary folder, a file store in it,
// and a small builder of hand-made MS-NRBF streams.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "support/TempFolder.h"
#include "progress/FileStorage.h"
#include "progress/NrbfFormat.h"

namespace quorb::testing {

inline std::string FixturePath(const std::string& name) { return std::string(QUORB_TEST_FIXTURES_DIR) + "/progress/" + name; }

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot open " << path;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

using quorb::testing::TempFolder;

// The file store, kept in a folder of the test's choosing.
class FolderFileStorage : public FileStorage {
 public:
  explicit FolderFileStorage(std::string folder) : folder(std::move(folder)) {}
  std::string StoragePath() override { return folder; }
  std::string folder;
};

// Builds MS-NRBF streams byte by byte, with shortcuts for the saved record's usual parts.
class NrbfBuilder {
 public:
  NrbfBuilder& U8(int v) {
    bytes.push_back(static_cast<char>(v));
    return *this;
  }
  NrbfBuilder& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  NrbfBuilder& I64(std::int64_t v) {
    for (int i = 0; i < 8; ++i) U8(static_cast<int>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  NrbfBuilder& Text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      U8(static_cast<int>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    U8(static_cast<int>(n));
    bytes.append(s);
    return *this;
  }
  NrbfBuilder& Header(std::int32_t rootId = 1) { return U8(nrbf::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0); }
  NrbfBuilder& Library(std::int32_t id = 2, std::string_view name = "Game") { return U8(nrbf::BinaryLibrary).I32(id).Text(name); }
  NrbfBuilder& End() { return U8(nrbf::MessageEnd); }
  NrbfBuilder& Null() { return U8(nrbf::ObjectNull); }
  NrbfBuilder& Ref(std::int32_t id) { return U8(nrbf::MemberReference).I32(id); }
  NrbfBuilder& String(std::int32_t id, std::string_view s) { return U8(nrbf::BinaryObjectString).I32(id).Text(s); }

  // The root's class record up to its values: the 16 members with their usual types.
  NrbfBuilder& RootLayout(std::int32_t id = 1, std::string_view className = nrbf::ROOT_CLASS, std::int32_t libraryId = 2) {
    U8(nrbf::ClassWithMembersAndTypes).I32(id).Text(className).I32(16);
    for (std::string_view m : nrbf::ROOT_MEMBERS) Text(m);
    for (int t : {1, 0, 3, 0, 0, 0, 0, 3, 0, 3, 0, 3, 0, 4, 0, 0}) U8(t);
    U8(nrbf::Int32).Text("Dict").U8(nrbf::Int32).U8(nrbf::TimeSpan).U8(nrbf::TimeSpan).U8(nrbf::Int32).Text("List");
    U8(nrbf::Int32).Text("Dict").U8(nrbf::Int32).Text("Dict").U8(nrbf::Int32).Text(nrbf::GAME_MODE_CLASS).I32(libraryId);
    U8(nrbf::Int32).U8(nrbf::Int32);
    return I32(libraryId);
  }

  // An enumeration value written in place, with its full class record.
  NrbfBuilder& Enum(std::int32_t id, std::string_view className, std::int32_t value, std::int32_t libraryId = 2) {
    return U8(nrbf::ClassWithMembersAndTypes).I32(id).Text(className).I32(1).Text(nrbf::ENUM_VALUE_MEMBER).U8(nrbf::Primitive).U8(nrbf::Int32).I32(libraryId).I32(value);
  }

  // The root's values; the four collections and the version are written by the callers.
  template <typename Version, typename Dict, typename Lifes, typename Inventory, typename Stat>
  NrbfBuilder& RootValues(Version version, Dict dict, Lifes lifes, Inventory inventory, Stat stat, std::int32_t modeId = -100) {
    version(*this);
    I32(0);
    dict(*this);
    I32(0).I64(0).I64(0).I32(0);
    lifes(*this);
    I32(0);
    inventory(*this);
    I32(0);
    stat(*this);
    I32(0);
    Enum(modeId, nrbf::GAME_MODE_CLASS, 0);
    return I32(0).I32(0);
  }

  // A string-keyed dictionary's record; its comparer and pair array follow as their own records.
  NrbfBuilder& StringDictionary(std::int32_t id, std::int32_t comparerId, std::int32_t pairsId, std::int32_t hashSize = 3) {
    U8(nrbf::SystemClassWithMembersAndTypes).I32(id).Text("Dictionary").I32(4);
    Text("Version").Text("Comparer").Text("HashSize").Text("KeyValuePairs");
    U8(0).U8(3).U8(0).U8(3).U8(nrbf::Int32).Text("Comparer").U8(nrbf::Int32).Text("Pairs[]");
    I32(1).Ref(comparerId).I32(hashSize);
    return pairsId ? Ref(pairsId) : Null();
  }
  NrbfBuilder& Comparer(std::int32_t id) { return U8(nrbf::SystemClassWithMembersAndTypes).I32(id).Text("Comparer").I32(0); }
  NrbfBuilder& ArrayHeader(std::int32_t id, std::int32_t length, std::string_view elementClass = "Pair") {
    return U8(nrbf::BinaryArray).I32(id).U8(0).I32(1).I32(length).U8(nrbf::SystemClass).Text(elementClass);
  }
  // One string-keyed pair with its full class record.
  NrbfBuilder& StringPair(std::int32_t id, std::int32_t keyId, std::string_view key, std::int32_t value) {
    U8(nrbf::SystemClassWithMembersAndTypes).I32(id).Text("Pair").I32(2).Text("key").Text("value");
    return U8(nrbf::String).U8(nrbf::Primitive).U8(nrbf::Int32).String(keyId, key).I32(value);
  }

  std::string bytes;
};

inline void WriteNull(NrbfBuilder& b) { b.Null(); }

}  // namespace quorb::testing
