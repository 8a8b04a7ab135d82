/*
 * Names the byte codes and strings by which the saved record is recognised in its stream. The
 * enums are unscoped with a one-byte base, so they compare directly with bytes taken from the
 * stream. Their values are fixed by the format and cannot be renumbered.
 */
#pragma once
// Record, type and primitive codes of the .NET binary formatter's stream format (MS-NRBF),
// shared by the reader and the writer of the saved record.
#include <cstdint>
#include <string_view>

namespace quorb::nrbf {

enum Record : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// Tells how a member is stored: a Primitive stands bare, while the other kinds begin with a record
// code.
enum BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Shares one scope with BinaryType, so the string code needs a name other than String.
enum PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  PrimitiveString = 18,
};

// Plain Single would clash with the primitive type of that name.
enum BinaryArrayType : std::uint8_t { SingleArray = 0 };

// Names of the saved record's members, in stream order.
inline constexpr std::string_view ROOT_CLASS = "Quorb.GameProgressData";
inline constexpr std::string_view GAME_MODE_CLASS = "Quorb.GameMode";
inline constexpr std::string_view BONUS_TYPE_CLASS = "BonusType";
inline constexpr std::string_view LIFE_ITEM_CLASS = "Quorb.LifeItem";
// An enumeration value is stored as an object whose one member has this name.
inline constexpr std::string_view ENUM_VALUE_MEMBER = "value__";
// The position is the field's index in both the stream and the JSON, so reordering breaks the
// reading of existing saves.
inline constexpr std::string_view ROOT_MEMBERS[16] = {
    "appVersion",         "lastPlayedLevel",         "lastPlayedLevelDictionary", "goldAmount",
    "lifesCooldown",      "lifesInfinityCooldown",   "lifesCount",                "lifes",
    "chestStarsCount",    "permanentInventory",      "nextLevelChestOpenValue",   "statistic",
    "freeGameModeSwitch", "currentGameMode",         "lastPlayedLevelNewOrder",   "lastPlayedLevelClassic",
};

}  // namespace quorb::nrbf
