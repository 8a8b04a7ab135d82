/*
 * Encodes a GameProgressData as a stream of binary records, breadth first. The root record is
 * written at once with its plain values, strings and enums in place; each map or list it holds
 * becomes only a reference, and its body waits in a queue. Draining the queue writes those bodies,
 * which may add further entries for comparers, arrays and lives. Every id comes from one counter,
 * so the order of the calls decides the ids as much as the bytes, and moving a call changes the
 * file.
 */
#include "progress/NrbfWriter.h"

#include <cstdint>
#include <cstdint>
#include <cstring>
#include <vector>

#include "progress/NrbfFormat.h"

namespace quorb {
namespace {

using namespace nrbf;

constexpr std::string_view kMscorlib = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// Holds only while Encode takes the root's id first and the library's second; class records name
// the library by this constant, not by the id drawn there.
constexpr std::int32_t kLibraryId = 2;  // the formatter numbers the library right after the root

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (std::string_view p : parts) s.append(p);
  return s;
}

// Type names as the formatter spells them, with the game's library filled in.
struct TypeNames {
  std::string gameModeKey = Join({"[Quorb.GameMode, ", NrbfWriter::LIBRARY_NAME, "]"});
  std::string bonusKey = Join({"[BonusType, ", NrbfWriter::LIBRARY_NAME, "]"});
  std::string stringKey = Join({"[System.String, ", kMscorlib, "]"});
  std::string intValue = Join({"[System.Int32, ", kMscorlib, "]"});

  std::string Dictionary(const std::string& key) const { return Join({"System.Collections.Generic.Dictionary`2[", key, ",", intValue, "]"}); }
  std::string Pair(const std::string& key) const { return Join({"System.Collections.Generic.KeyValuePair`2[", key, ",", intValue, "]"}); }

  // Members are initialised in the order of declaration, and these read the keys and intValue
  // above, so they must stay below them; the array names in turn need the pair names.
  std::string dictGameMode = Dictionary(gameModeKey);
  std::string dictBonus = Dictionary(bonusKey);
  std::string dictString = Dictionary(stringKey);
  std::string pairGameMode = Pair(gameModeKey);
  std::string pairBonus = Pair(bonusKey);
  std::string pairString = Pair(stringKey);
  std::string pairGameModeArray = pairGameMode + "[]";
  std::string pairBonusArray = pairBonus + "[]";
  std::string pairStringArray = pairString + "[]";
  std::string comparerGameMode = Join({"System.Collections.Generic.EnumEqualityComparer`1[", gameModeKey, "]"});
  std::string comparerBonus = Join({"System.Collections.Generic.EnumEqualityComparer`1[", bonusKey, "]"});
  std::string comparerString = Join({"System.Collections.Generic.GenericEqualityComparer`1[", stringKey, "]"});
  std::string list = Join({"System.Collections.Generic.List`1[[Quorb.LifeItem, ", NrbfWriter::LIBRARY_NAME, "]]"});
  std::string lifeItemArray = Join({LIFE_ITEM_CLASS, "[]"});
};

const TypeNames& Names() {
  static const TypeNames names;
  return names;
}

// Bucket count of the platform's dictionary after `count` insertions into a new one: three
// buckets at the first insertion, then the next prime of the table at or above twice the size
// whenever it is full.
std::int32_t HashSizeFor(std::size_t count) {
  // Must stay in ascending order: primeAtLeast takes the first entry that is large enough.
  static constexpr std::int32_t kPrimes[] = {
      3, 7, 11, 17, 23, 29, 37, 47, 59, 71, 89, 107, 131, 163, 197, 239, 293, 353, 431, 521, 631, 761, 919, 1103, 1327,
      1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591, 17519, 21023, 25229, 30293,
      36353, 43627, 52361, 62851, 75431, 90523, 108631, 130363, 156437, 187751, 225307, 270371, 324449, 389357,
      467237, 560689, 672827, 807403, 968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899,
      4166287, 4999559, 5999471, 7199369};
  const auto isPrime = [](std::int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2) {
      if (n % d == 0) return false;
    }
    return true;
  };
  const auto primeAtLeast = [&](std::int64_t min) -> std::int64_t {
    for (std::int32_t p : kPrimes) {
      if (p >= min) return p;
    }
    // Past the table the platform takes the next prime that is not 1 more than a multiple of 101.
    for (std::int64_t n = min | 1;; n += 2) {
      if (isPrime(n) && (n - 1) % 101 != 0) return n;
    }
  };
  if (count == 0) return 0;
  // Counts 1 to 3 stay at 3; count 4 asks for a prime of at least 6 and gets 7; count 8 goes on to
  // at least 14 and gets 17. The 64-bit type leaves room for the doubling.
  std::int64_t size = 3;
  while (size < static_cast<std::int64_t>(count)) size = primeAtLeast(size * 2);
  return static_cast<std::int32_t>(size);
}

// Capacity of the platform's list after `count` additions to a new one: 4, then doubling.
std::size_t CapacityFor(std::size_t count) {
  if (count == 0) return 0;
  // Counts 1 to 4 give 4, 5 gives 8 and 9 gives 16.
  std::size_t capacity = 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

// One Encoder serves one Encode call: the id counter, queue and layout ids start fresh only at
// construction. It keeps references to the record and the output, which must outlive it.
class Encoder {
 public:
  Encoder(const GameProgressData& d, std::string& o) : data(d), out(o), names(Names()) {}

  void Encode() {
    out.clear();
    out.reserve(EstimateSize());
    // Must come before the first WriteString, whose probe mask is the table size less 1 and needs
    // a table that isn't empty.
    PrepareStrings();
    // The counter starts at 1, so the root is 1 and the library below is 2. With the version and
    // all collections present, the version string is 3, the collections 4 to 7 and the current
    // mode -8.
    const std::int32_t rootId = NewId();
    U8(SerializedStreamHeader);
    I32(rootId);
    I32(-1);
    I32(1);
    I32(0);
    U8(BinaryLibrary);
    I32(NewId());  // == kLibraryId
    Text(NrbfWriter::LIBRARY_NAME);
    WriteRoot(rootId);
    // Goes by index and rereads the size, because WriteQueued appends to the queue while it is
    // walked.
    for (std::size_t i = 0; i < queue.size(); ++i) WriteQueued(queue[i]);
    U8(MessageEnd);
  }

 private:
  enum class Kind : std::uint8_t {
    DictGameMode, DictBonus, DictString, Lifes,
    ComparerGameMode, ComparerBonus, ComparerString,
    PairsGameMode, PairsBonus, PairsString, LifeItems, Life,
  };
  struct Pending {
    Kind kind;
    std::int32_t id;
    std::size_t index;  // Life: position in the list
  };

  // --- bytes ---

  void U8(std::uint8_t b) { out.push_back(static_cast<char>(b)); }
  // Shifting the unsigned value gives the low byte first on any host: 258 becomes 02 01 00 00 and
  // -1 becomes FF FF FF FF.
  void I32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const char b[4] = {char(u), char(u >> 8), char(u >> 16), char(u >> 24)};
    out.append(b, 4);
  }
  void I64(std::int64_t v) {
    const auto u = static_cast<std::uint64_t>(v);
    char b[8];
    for (int i = 0; i < 8; ++i) b[i] = char(u >> (8 * i));
    out.append(b, 8);
  }
  // The length prefix counts bytes, not characters, seven bits at a time with the low ones first;
  // the high bit says that more follow. A length of 300 becomes AC 02, an empty text the single
  // byte 00.
  void Text(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      U8(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    U8(static_cast<std::uint8_t>(n));
    out.append(s);
  }

  std::int32_t NewId() { return nextId++; }
  // Hands out the id now and queues the body for later; the caller writes the reference. Clearing
  // previousString records that the last object looked up is no longer a string, so a repeat of
  // even the latest text will use up an id.
  std::int32_t Schedule(Kind kind, std::size_t index = 0) {
    previousString = SIZE_MAX;
    const std::int32_t id = NewId();
    queue.push_back(Pending{kind, id, index});
    return id;
  }
  void Reference(std::int32_t id) {
    U8(MemberReference);
    I32(id);
  }

  // Only a hint for reserve: a low guess costs a reallocation, not a wrong file.
  std::size_t EstimateSize() const {
    std::size_t n = 3000;
    if (data.statistic) {
      for (const auto& [k, v] : *data.statistic) n += k.size() + 24;
    }
    if (data.lifes) n += data.lifes->size() * 32;
    if (data.permanentInventory) n += data.permanentInventory->size() * 24;
    return n;
  }

  // --- strings: each distinct text once; later uses refer to it ---

  void PrepareStrings() {
    std::size_t count = 1;
    if (data.statistic) count += data.statistic->size();
    if (data.lifes) count += data.lifes->size();
    // A power of two lets WriteString mask instead of divide, and staying at most half full
    // guarantees that a probe meets a free slot. With 20 keys and 5 lives the count is 26, so 52
    // slots are needed and 64 taken.
    std::size_t capacity = 16;
    while (capacity < count * 2) capacity *= 2;
    stringIds.assign(capacity, StringSlot{});
  }

  static std::uint64_t HashOf(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }

  void WriteString(const std::optional<std::string>& s) {
    if (!s) {
      U8(ObjectNull);
      return;
    }
    WriteString(*s);
  }

  // `s` must live as long as the encoder: the table keeps a view of it.
  void WriteString(const std::string& s) {
    const std::uint64_t h = HashOf(s);
    const std::size_t mask = stringIds.size() - 1;
    // Linear probing that wraps at the end of the table. Entries are not removed, so the first
    // free slot proves that the text is new.
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      StringSlot& slot = stringIds[i];
      if (slot.id == 0) {
        slot = StringSlot{h, s.data(), s.size(), NewId()};
        previousString = i;
        U8(BinaryObjectString);
        I32(slot.id);
        Text(s);
        return;
      }
      if (slot.hash == h && std::string_view(slot.text, slot.size) == s) {
        // The formatter's id counter moves on at every lookup of an object it has seen, unless
        // it is the very object looked up last.
        if (previousString != i) NewId();
        // For texts A, B, A, A the first two take ids 3 and 4, the third refers to 3 but uses up
        // 5, and the fourth refers to 3 at no cost.
        previousString = i;
        Reference(slot.id);
        return;
      }
    }
  }

  // --- enumerations: a class with one Int32 member, "value__", written in place ---

  void Enum(std::string_view className, std::int32_t& layoutId, std::int32_t value) {
    // Values written in place get a negated id, yet still take a number from the counter. layoutId
    // is 0 until the class has been described once; after that, records carry only their id, the
    // id of that description and the value.
    const std::int32_t id = -NewId();
    if (layoutId != 0) {
      U8(ClassWithId);
      I32(id);
      I32(layoutId);
    } else {
      layoutId = id;
      U8(ClassWithMembersAndTypes);
      I32(id);
      Text(className);
      I32(1);
      Text(ENUM_VALUE_MEMBER);
      U8(Primitive);
      U8(Int32);
      I32(kLibraryId);
    }
    I32(value);
  }

  // --- the record ---

  void WriteRoot(std::int32_t rootId) {
    // The member names, these types, the extra type data below and the values further down run in
    // parallel, so a new member has to go into each at the same position and raise the 16s.
    static constexpr std::uint8_t kTypes[16] = {String,    Primitive, SystemClass, Primitive, Primitive,   Primitive,
                                                Primitive, SystemClass, Primitive, SystemClass, Primitive, SystemClass,
                                                Primitive, Class,     Primitive,   Primitive};
    U8(ClassWithMembersAndTypes);
    I32(rootId);
    Text(ROOT_CLASS);
    I32(16);
    for (std::string_view m : ROOT_MEMBERS) Text(m);
    for (std::uint8_t t : kTypes) U8(t);
    // appVersion has type String, which carries no extra data, so this run starts at the second
    // member. Primitives give a type byte, system classes a name, and game classes a name with a
    // library id.
    U8(Int32);                    // lastPlayedLevel
    Text(names.dictGameMode);     // lastPlayedLevelDictionary
    U8(Int32);                    // goldAmount
    U8(TimeSpan);                 // lifesCooldown
    U8(TimeSpan);                 // lifesInfinityCooldown
    U8(Int32);                    // lifesCount
    Text(names.list);             // lifes
    U8(Int32);                    // chestStarsCount
    Text(names.dictBonus);        // permanentInventory
    U8(Int32);                    // nextLevelChestOpenValue
    Text(names.dictString);       // statistic
    U8(Int32);                    // freeGameModeSwitch
    Text(GAME_MODE_CLASS);        // currentGameMode
    I32(kLibraryId);
    U8(Int32);                    // lastPlayedLevelNewOrder
    U8(Int32);                    // lastPlayedLevelClassic
    I32(kLibraryId);

    WriteString(data.appVersion);
    I32(data.lastPlayedLevel);
    Collection(data.lastPlayedLevelDictionary.has_value(), Kind::DictGameMode);
    I32(data.goldAmount);
    I64(data.lifesCooldown.ticks);
    I64(data.lifesInfinityCooldown.ticks);
    I32(data.lifesCount);
    Collection(data.lifes.has_value(), Kind::Lifes);
    I32(data.chestStarsCount);
    Collection(data.permanentInventory.has_value(), Kind::DictBonus);
    I32(data.nextLevelChestOpenValue);
    Collection(data.statistic.has_value(), Kind::DictString);
    I32(data.freeGameModeSwitch);
    Enum(GAME_MODE_CLASS, gameModeLayout, static_cast<std::int32_t>(data.currentGameMode));
    I32(data.lastPlayedLevelNewOrder);
    I32(data.lastPlayedLevelClassic);
  }

  // An absent collection is a null and uses no id, while one that is present but empty still gets
  // an id and a body.
  void Collection(bool present, Kind kind) {
    if (!present) {
      U8(ObjectNull);
      return;
    }
    Reference(Schedule(kind));
  }

  // p refers into the queue and Schedule may reallocate it, so read what is needed from p before
  // anything is scheduled. The optionals can be dereferenced because Collection queues a kind only
  // when its value is present, and the further kinds follow from those.
  void WriteQueued(const Pending& p) {
    switch (p.kind) {
      case Kind::DictGameMode:
        Dictionary(p.id, names.dictGameMode, names.comparerGameMode, names.pairGameModeArray, data.lastPlayedLevelDictionary->size(),
                   Kind::ComparerGameMode, Kind::PairsGameMode);
        break;
      case Kind::DictBonus:
        Dictionary(p.id, names.dictBonus, names.comparerBonus, names.pairBonusArray, data.permanentInventory->size(),
                   Kind::ComparerBonus, Kind::PairsBonus);
        break;
      case Kind::DictString:
        Dictionary(p.id, names.dictString, names.comparerString, names.pairStringArray, data.statistic->size(),
                   Kind::ComparerString, Kind::PairsString);
        break;
      case Kind::ComparerGameMode: Comparer(p.id, names.comparerGameMode); break;
      case Kind::ComparerBonus: Comparer(p.id, names.comparerBonus); break;
      case Kind::ComparerString: Comparer(p.id, names.comparerString); break;
      case Kind::PairsGameMode: {
        PairsHeader(p.id, names.pairGameMode, data.lastPlayedLevelDictionary->size());
        for (const auto& [key, value] : *data.lastPlayedLevelDictionary) {
          Pair(names.pairGameMode, pairGameModeLayout, Class, GAME_MODE_CLASS);
          // WriteRoot has described this enum already for currentGameMode, so keys of this map use
          // the short form from the first one on.
          Enum(GAME_MODE_CLASS, gameModeLayout, static_cast<std::int32_t>(key));
          I32(value);
        }
        break;
      }
      case Kind::PairsBonus: {
        PairsHeader(p.id, names.pairBonus, data.permanentInventory->size());
        for (const auto& [key, value] : *data.permanentInventory) {
          Pair(names.pairBonus, pairBonusLayout, Class, BONUS_TYPE_CLASS);
          Enum(BONUS_TYPE_CLASS, bonusLayout, static_cast<std::int32_t>(key));
          I32(value);
        }
        break;
      }
      case Kind::PairsString: {
        PairsHeader(p.id, names.pairString, data.statistic->size());
        for (const auto& [key, value] : *data.statistic) {
          Pair(names.pairString, pairStringLayout, String, {});
          // key is a reference into the map, so the view kept in the string table stays valid.
          WriteString(key);
          I32(value);
        }
        break;
      }
      case Kind::Lifes: {
        const std::size_t size = data.lifes->size();
        U8(SystemClassWithMembersAndTypes);
        I32(p.id);
        Text(names.list);
        I32(3);
        Text("_items");
        Text("_size");
        Text("_version");
        U8(Class);
        U8(Primitive);
        U8(Primitive);
        Text(names.lifeItemArray);
        I32(kLibraryId);
        U8(Int32);
        U8(Int32);
        Reference(Schedule(Kind::LifeItems));
        I32(static_cast<std::int32_t>(size));
        I32(static_cast<std::int32_t>(size));  // one change per item added
        break;
      }
      case Kind::LifeItems: LifeItems(p.id); break;
      case Kind::Life: Life(p.id, *(*data.lifes)[p.index]); break;
    }
  }

  // Scheduling the comparer before the pairs gives it the lower id and the earlier body. An empty
  // map leaves out KeyValuePairs in the count, names, types and values alike, so the conditions on
  // everFilled must agree.
  void Dictionary(std::int32_t id, const std::string& type, const std::string& comparer, const std::string& pairsType,
                  std::size_t count, Kind comparerKind, Kind pairsKind) {
    const bool everFilled = count > 0;
    U8(SystemClassWithMembersAndTypes);
    I32(id);
    Text(type);
    I32(everFilled ? 4 : 3);
    Text("Version");
    Text("Comparer");
    Text("HashSize");
    if (everFilled) Text("KeyValuePairs");
    U8(Primitive);
    U8(SystemClass);
    U8(Primitive);
    if (everFilled) U8(SystemClass);
    U8(Int32);
    Text(comparer);
    U8(Int32);
    if (everFilled) Text(pairsType);
    I32(static_cast<std::int32_t>(count));  // one change per entry added
    Reference(Schedule(comparerKind));
    I32(HashSizeFor(count));
    if (everFilled) Reference(Schedule(pairsKind));
  }

  void Comparer(std::int32_t id, const std::string& type) {
    U8(SystemClassWithMembersAndTypes);
    I32(id);
    Text(type);
    I32(0);
  }

  void PairsHeader(std::int32_t id, const std::string& pairType, std::size_t count) {
    U8(BinaryArray);
    I32(id);
    U8(SingleArray);
    I32(1);
    I32(static_cast<std::int32_t>(count));
    U8(SystemClass);
    Text(pairType);
  }

  // Opens one key-value pair; its key and value follow.
  void Pair(const std::string& pairType, std::int32_t& layoutId, std::uint8_t keyType, std::string_view keyClass) {
    // The first pair of a type writes the full record and leaves its negated id in layoutId; later
    // pairs name that id and return early, so the type data appears once.
    const std::int32_t id = -NewId();
    if (layoutId != 0) {
      U8(ClassWithId);
      I32(id);
      I32(layoutId);
      return;
    }
    layoutId = id;
    U8(SystemClassWithMembersAndTypes);
    I32(id);
    Text(pairType);
    I32(2);
    Text("key");
    Text("value");
    U8(keyType);
    U8(Primitive);
    if (keyType == Class) {
      Text(keyClass);
      I32(kLibraryId);
    }
    U8(Int32);
  }

  // Writes capacity slots, where null lives and unused slots count alike as nulls. Five entries
  // with the last one null give capacity 8, so four references are followed by one run of 4.
  void LifeItems(std::int32_t id) {
    const auto& lifes = *data.lifes;
    const std::size_t capacity = CapacityFor(lifes.size());
    U8(BinaryArray);
    I32(id);
    U8(SingleArray);
    I32(1);
    I32(static_cast<std::int32_t>(capacity));
    U8(Class);
    Text(LIFE_ITEM_CLASS);
    I32(kLibraryId);
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < capacity; ++i) {
      if (i < lifes.size() && lifes[i]) {
        Nulls(nulls);
        nulls = 0;
        Reference(Schedule(Kind::Life, i));
      } else {
        ++nulls;
      }
    }
    Nulls(nulls);
  }

  // Runs of 2 to 255 fit a count byte; from 256 on the count takes four bytes.
  void Nulls(std::size_t n) {
    if (n == 0) return;
    if (n == 1) {
      U8(ObjectNull);
    } else if (n < 256) {
      U8(ObjectNullMultiple256);
      U8(static_cast<std::uint8_t>(n));
    } else {
      U8(ObjectNullMultiple);
      I32(static_cast<std::int32_t>(n));
    }
  }

  void Life(std::int32_t id, const LifeItem& item) {
    if (lifeLayout != 0) {
      U8(ClassWithId);
      I32(id);
      I32(lifeLayout);
    } else {
      lifeLayout = id;
      U8(ClassWithMembersAndTypes);
      I32(id);
      Text(LIFE_ITEM_CLASS);
      I32(1);
      Text("lifeSource");
      U8(String);
      I32(kLibraryId);
    }
    WriteString(item.lifeSource);
  }

  struct StringSlot {
    std::uint64_t hash = 0;
    const char* text = nullptr;
    std::size_t size = 0;
    std::int32_t id = 0;
  };

  const GameProgressData& data;
  std::string& out;
  const TypeNames& names;
  // Starting at 1 leaves 0 free to mean no id, in the string slots and in the layout fields.
  std::int32_t nextId = 1;
  std::vector<Pending> queue;
  std::vector<StringSlot> stringIds;
  std::size_t previousString = SIZE_MAX;  // slot of the last object looked up, if it was a string
  // Object ids whose full class record later records of the same class point back to.
  std::int32_t gameModeLayout = 0;
  std::int32_t bonusLayout = 0;
  std::int32_t pairGameModeLayout = 0;
  std::int32_t pairBonusLayout = 0;
  std::int32_t pairStringLayout = 0;
  std::int32_t lifeLayout = 0;
};

}  // namespace

std::string NrbfWriter::Write(const GameProgressData& data) {
  std::string out;
  Write(data, out);
  return out;
}

void NrbfWriter::Write(const GameProgressData& data, std::string& out) {
  Encoder encoder(data, out);
  encoder.Encode();
}

}  // namespace quorb
