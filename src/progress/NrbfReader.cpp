/*
 * Decodes the bytes of a saved record into a GameProgressData, or reports what is wrong and at
 * which offset. The Decoder first turns the stream into flat tables of nodes, values and class
 * layouts that refer to one another by index or object id, with open objects kept on a stack of
 * its own in place of recursion. References are resolved only after the whole stream is read,
 * since one may point forward. CheckGraph then walks from the root, and Shape picks out the fields
 * with strict checks of names and types. Names and strings in the tables are views into the input,
 * so the input must outlive the Decoder.
 */
#include "progress/NrbfReader.h"

#include <cstdint>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/log/Format.h"
#include "progress/NrbfFormat.h"

// Index of this file
// [SECTION] Decoded stream: nodes, values, class metadata
// [SECTION] Parsing: one pass over the records, nesting on an explicit stack
// [SECTION] Checking the object graph: every reference resolves, every object belongs
// [SECTION] Shaping the saved record out of the graph

namespace quorb {
namespace {

using platform::Format;
using namespace nrbf;

// `offset` counts from the start of the input; Read adds it to the message.
struct DecodeError {
  std::string what;
  std::size_t offset;
};

// Being noreturn lets value-returning functions such as Target end in a call to it.
[[noreturn]] void Fail(std::size_t offset, std::string what) { throw DecodeError{std::move(what), offset}; }

//-----------------------------------------------------------------------------
// [SECTION] Decoded stream: nodes, values, class metadata
//-----------------------------------------------------------------------------

struct MemberInfo {
  // A view into the input, not a copy. `primitive` is filled only when `binaryType` is Primitive
  // or PrimitiveArray.
  std::string_view name;
  std::uint8_t binaryType = 0;
  std::uint8_t primitive = 0;
};

// A layout covers `memberCount` entries of the decoder's member table from `firstMember` on.
// Objects written as ClassWithId share the layout of an earlier object, so it is kept apart from
// the nodes.
struct ClassMeta {
  std::string_view name;
  std::uint32_t firstMember = 0;
  std::uint32_t memberCount = 0;
};

// Object means the record stood in place and its node index is known; Reference holds just an id,
// which can be looked up only once the stream has been read.
enum class ValueKind : std::uint8_t { Null, Primitive, Reference, Object };

// One member value or array element. Objects written in place are nodes of their own.
struct Value {
  ValueKind kind = ValueKind::Null;
  std::uint8_t primitive = 0;
  std::uint32_t offset = 0;
  std::uint32_t index = 0;   // position in its array (arrays are kept sparse: nulls are left out)
  std::uint64_t payload = 0;  // primitive bits, referenced object id, or node index
};

enum class NodeKind : std::uint8_t { Class, String, Array };

// `id` is the stream's own number for the object, while values point to nodes by table index. The
// values lie together from `firstValue` on. For an array, `valueCount` can be smaller than
// `length`: two lives followed by a run of six nulls give length 8 and valueCount 2.
struct Node {
  NodeKind kind = NodeKind::Class;
  std::uint32_t offset = 0;
  std::int32_t id = 0;
  std::uint32_t meta = 0;
  std::uint32_t firstValue = 0;
  std::uint32_t valueCount = 0;
  std::uint32_t length = 0;  // arrays: declared length
  std::string_view text;     // strings
};

// Object ids to indices: open addressing, grown at half load. Ids come from the file, so no
// assumption is made about their range or order.
class IdMap {
 public:
  explicit IdMap(std::size_t expected) {
    // The capacity stays a power of two so that `& mask` can stand in for a modulo. For 100
    // expected ids it doubles from 16 to 256, the first size that is not below 200.
    std::size_t capacity = 16;
    while (capacity < expected * 2) capacity *= 2;
    slots.resize(capacity);
  }

  // False when the id is already there.
  bool Insert(std::int32_t id, std::uint32_t index) {
    // Growing before probing keeps at least half of the slots free, which is what ends the probe
    // loops. With 16 slots the eighth id still fits and the ninth doubles the table.
    if ((count + 1) * 2 > slots.size()) Grow();
    Slot& s = Probe(id);
    if (s.used) return false;
    s = Slot{id, index, true};
    ++count;
    return true;
  }

  // Entries are not removed, so the first free slot proves that the id is absent. The pointer is
  // good only until an Insert makes the table grow.
  const std::uint32_t* Find(std::int32_t id) const {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots[i];
      if (!s.used) return nullptr;
      if (s.id == id) return &s.index;
    }
  }

 private:
  // The `used` flag is needed because 0 can be a real key, for example a library id, and so cannot
  // mark a free slot.
  struct Slot {
    std::int32_t id = 0;
    std::uint32_t index = 0;
    bool used = false;
  };

  // Multiplying by an odd constant modulo 2^32 maps distinct ids to distinct hashes. The unsigned
  // cast keeps the wrap-around well defined for negative ids.
  static std::size_t Hash(std::int32_t id) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(id) * 0x9E3779B1u);
  }

  // Returns the slot of the id, or the free slot where it belongs; the caller tells them apart by
  // `used`.
  Slot& Probe(std::int32_t id) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
      Slot& s = slots[i];
      if (!s.used || s.id == id) return s;
    }
  }

  // A slot's place depends on the mask, so the entries have to be inserted anew. `count` restarts
  // at 0 because Insert counts them again, and the doubled table leaves enough room that those
  // calls do not grow it further.
  void Grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    count = 0;
    for (const Slot& s : old) {
      if (s.used) Insert(s.id, s.index);
    }
  }

  std::vector<Slot> slots;
  std::size_t count = 0;
};

// Null for a code the format does not define, which lets ReadRecord tell a misplaced record from
// an unknown one.
const char* RecordName(std::uint8_t type) {
  switch (type) {
    case SerializedStreamHeader: return "SerializedStreamHeader";
    case ClassWithId: return "ClassWithId";
    case SystemClassWithMembers: return "SystemClassWithMembers";
    case ClassWithMembers: return "ClassWithMembers";
    case SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case BinaryObjectString: return "BinaryObjectString";
    case BinaryArray: return "BinaryArray";
    case MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case MemberReference: return "MemberReference";
    case ObjectNull: return "ObjectNull";
    case MessageEnd: return "MessageEnd";
    case BinaryLibrary: return "BinaryLibrary";
    case ObjectNullMultiple256: return "ObjectNullMultiple256";
    case ObjectNullMultiple: return "ObjectNullMultiple";
    case ArraySinglePrimitive: return "ArraySinglePrimitive";
    case ArraySingleObject: return "ArraySingleObject";
    case ArraySingleString: return "ArraySingleString";
    case MethodCall: return "MethodCall";
    case MethodReturn: return "MethodReturn";
    default: return nullptr;
  }
}

// Bytes of a fixed-size primitive; 0 for the variable-size ones (Char, Decimal) and for codes
// that are not primitives.
std::size_t PrimitiveSize(std::uint8_t p) {
  switch (p) {
    case Boolean: case Byte: case SByte: return 1;
    case Int16: case UInt16: return 2;
    case Int32: case UInt32: case Single: return 4;
    case Int64: case UInt64: case Double: case TimeSpan: case DateTime: return 8;
    default: return 0;
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Parsing: one pass over the records, nesting on an explicit stack
//-----------------------------------------------------------------------------

class Decoder {
 public:
  explicit Decoder(std::string_view in)
      : data(in), objects(in.size() / 128 + 16), metadata(16), libraries(2) {
    // Room for what a typical saved record holds, so that growing costs nothing in the usual case.
    nodes.reserve(in.size() / 64 + 16);
    values.reserve(in.size() / 16 + 32);
    scratch.reserve(32);
    stack.reserve(16);
    metas.reserve(24);
    members.reserve(64);
  }

  // The order is fixed: references need the complete tables, and CheckGraph sets `root`, which
  // Shape reads. Good for one call per Decoder, since position and tables are not reset.
  GameProgressData Decode() {
    ReadHeader();
    ReadRecords();
    CheckGraph();
    return Shape();
  }

 private:
  // An object still receiving its members or elements.
  struct Frame {
    // An index and not a pointer, because `nodes` may move while the object is still open.
    std::uint32_t node = 0;
    std::uint32_t scratchBegin = 0;  // arrays: where their elements start on the scratch stack
    std::uint32_t next = 0;          // next member, or next array slot
    std::uint32_t end = 0;           // member count, or array length
    std::uint32_t firstMember = 0;   // classes: their layout's first member
    bool isArray = false;
  };

  // Where a record stands decides what is allowed: references and single nulls need an enclosing
  // object, and runs of nulls need an array.
  enum class Position { TopLevel, Member, Element };

  // --- bytes ---

  std::size_t Left() const { return data.size() - pos; }

  // Checks before the position moves, so a failure names the place where the read began. Bytes are
  // taken only after this check or one of the same kind.
  void Need(std::size_t n, const char* what) {
    if (Left() < n) {
      Fail(pos, Format("the data ends inside {0} ({1} bytes needed, {2} left)", what, n, Left()));
    }
  }

  std::uint8_t U8(const char* what) {
    Need(1, what);
    return static_cast<std::uint8_t>(data[pos++]);
  }

  std::uint64_t Bits(std::size_t n, const char* what) {
    Need(n, what);
    // The stream is little-endian, as is every machine the game runs on.
    static_assert(std::endian::native == std::endian::little);
    // Starting from zero extends short reads: the two bytes 05 00 fill the low end and give 5. `n`
    // must not exceed 8.
    std::uint64_t v = 0;
    std::memcpy(&v, data.data() + pos, n);
    pos += n;
    return v;
  }

  std::int32_t I32(const char* what) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, what))); }

  // A count or length: not negative, and no larger than `perItem` bytes each could fit in what
  // is left of the data.
  std::uint32_t Count(const char* what, std::size_t perItem) {
    // Remembered so that an error points at the count itself and not at what follows it.
    const std::size_t at = pos;
    const std::int32_t n = I32(what);
    if (n < 0) Fail(at, Format("{0} is negative ({1})", what, n));
    // Dividing what is left avoids an overflow that multiplying `n` could cause. With 150 bytes
    // left and 2 per item, 75 passes and 76 fails. A `perItem` of 0 switches the limit off, for
    // counts whose items may take no room.
    if (perItem > 0 && static_cast<std::size_t>(n) > Left() / perItem) {
      Fail(at, Format("{0} ({1}) is larger than the rest of the data can hold", what, n));
    }
    return static_cast<std::uint32_t>(n);
  }

  // A length-prefixed UTF-8 string, viewed in place.
  std::string_view Text(const char* what) {
    const std::size_t at = pos;
    std::uint32_t length = 0;
    // With no byte left the loop below is taken, and its U8 reports the end of the data.
    if (pos < data.size() && static_cast<std::uint8_t>(data[pos]) < 0x80) {
      length = static_cast<std::uint8_t>(data[pos++]);  // one byte: the usual case
    } else {
      // Seven bits a byte, low bits first; the fifth byte may only add the top three bits.
      for (int shift = 0;; shift += 7) {
        // The bytes AC 02 give 44 from the first and 2 << 7 = 256 from the second, so the length
        // is 300.
        const std::uint8_t b = U8(what);
        // The mask includes the continuation bit, so a fifth byte that asks for a sixth is refused
        // and the loop ends here at the latest.
        if (shift == 28 && (b & 0xF8) != 0) Fail(at, Format("the length of {0} is not a valid 31-bit count", what));
        length |= std::uint32_t(b & 0x7F) << shift;
        if ((b & 0x80) == 0) break;
      }
    }
    // Tested before the view is taken, because substr would quietly shorten it at the end of the
    // data.
    if (length > Left()) Fail(at, Format("the length of {0} ({1} bytes) runs past the end of the data", what, length));
    const std::string_view text = data.substr(pos, length);
    if (const std::size_t bad = InvalidUtf8(text); bad != std::string_view::npos) {
      Fail(pos + bad, Format("{0} is not valid UTF-8", what));
    }
    pos += length;
    return text;
  }

  // Type and member names are long and plain ASCII: look at them a word at a time first.
  static bool Ascii(const unsigned char* p, std::size_t n) {
    // Gathers all bytes with OR and tests bit 7 once at the end, which keeps branches out of the
    // loops. An ASCII byte has that bit clear.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32) {
      std::uint64_t w[4];
      std::memcpy(w, p + i, 32);
      any |= w[0] | w[1] | w[2] | w[3];
    }
    for (; i + 8 <= n; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      any |= w;
    }
    // Covers the tail without a byte loop: for n = 45 the loops above see bytes 0 to 39, and this
    // read sees 37 to 44. Bytes seen twice do no harm to an OR.
    if (n >= 8) {
      std::uint64_t w;  // the last eight bytes, overlapping what was seen
      std::memcpy(&w, p + n - 8, 8);
      any |= w;
    } else {
      for (; i < n; ++i) any |= p[i];
    }
    return (any & 0x8080808080808080ull) == 0;
  }

  // Offset of the first byte that breaks UTF-8 (overlong forms and surrogates included), or npos.
  static std::size_t InvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    if (Ascii(p, n)) return std::string_view::npos;
    std::size_t i = 0;
    while (i < n) {
      const unsigned char c = p[i];
      if (c < 0x80) { ++i; continue; }
      std::size_t len;
      // These bounds apply to the second byte only. They refuse overlong forms after E0 and F0,
      // surrogates after ED and code points above 10FFFF after F4. The leads C0 and C1 and stray
      // continuation bytes match no branch and fail at once.
      unsigned char lo = 0x80, hi = 0xBF;
      if (c >= 0xC2 && c <= 0xDF) len = 2;
      else if (c == 0xE0) { len = 3; lo = 0xA0; }
      else if (c == 0xED) { len = 3; hi = 0x9F; }
      else if (c >= 0xE1 && c <= 0xEF) len = 3;
      else if (c == 0xF0) { len = 4; lo = 0x90; }
      else if (c >= 0xF1 && c <= 0xF3) len = 4;
      else if (c == 0xF4) { len = 4; hi = 0x8F; }
      else return i;
      // Has to come before the continuation bytes are looked at, or a character cut off at the end
      // would be read past the text.
      if (i + len > n) return i;
      if (p[i + 1] < lo || p[i + 1] > hi) return i;
      for (std::size_t k = 2; k < len; ++k) {
        if (p[i + k] < 0x80 || p[i + k] > 0xBF) return i;
      }
      i += len;
    }
    return std::string_view::npos;
  }

  // --- records ---

  void ReadHeader() {
    if (U8("the stream header") != SerializedStreamHeader) {
      Fail(0, "not a saved record: the data does not start with a serialization header");
    }
    // Only stored for now; the root object comes later in the stream and is looked up in
    // CheckGraph.
    rootId = I32("the stream header");
    I32("the stream header");  // header id: not used by this format
    const std::int32_t major = I32("the stream header");
    const std::int32_t minor = I32("the stream header");
    // Offset 9 is the place of the major version: one code byte, then two 4-byte ids.
    if (major != 1 || minor != 0) Fail(9, Format("unsupported stream version {0}.{1}", major, minor));
  }

  // While an object is open, the next bytes belong to it and go to Step. Only with an empty stack
  // does a byte start a top-level record or end the message, so an end code inside an object is
  // refused by ReadRecord. Nothing may follow the end code.
  void ReadRecords() {
    for (;;) {
      if (!stack.empty()) {
        Step();
        continue;
      }
      const std::size_t at = pos;
      const std::uint8_t type = U8("a record");
      if (type == MessageEnd) break;
      Frame frame;
      bool opened = false;
      ReadRecord(type, at, Position::TopLevel, &frame, &opened);
      if (opened) Open(frame);
    }
    if (pos != data.size()) Fail(pos, Format("{0} bytes of unexpected data after the end of the record", Left()));
  }

  void Open(Frame frame) {
    if (frame.isArray) {
      // Elements are kept sparse (a run of nulls takes no room), so their count is not known
      // until the array ends: they gather on the scratch stack.
      frame.scratchBegin = static_cast<std::uint32_t>(scratch.size());
    } else {
      // A class's values go straight into their slots. Each takes at least a byte of the
      // stream, so a layout reused many times cannot claim more slots than the data can fill.
      if (frame.end > Left()) Fail(pos, Format("an object of {0} members in the last {1} bytes", frame.end, Left()));
      // The slots are taken in one block here, so they stay together while children add their own
      // values behind them.
      Node& node = nodes[frame.node];
      node.firstValue = static_cast<std::uint32_t>(values.size());
      node.valueCount = frame.end;
      values.resize(values.size() + frame.end);
    }
    stack.push_back(frame);
  }

  // Reads the next member or element of the innermost open object, or closes it.
  void Step() {
    // This reference into `stack` holds until Open pushes a frame, which is why Open is the last
    // thing done.
    Frame& top = stack.back();
    // Also closes an array of length 0 or a class without members on its first step.
    if (top.next == top.end) {
      if (top.isArray) {
        // Arrays nested in this one have closed already and taken their elements off, so
        // everything from `scratchBegin` up belongs to this array. It moves to `values` as one
        // block and the scratch stack shrinks back.
        Node& node = nodes[top.node];
        node.firstValue = static_cast<std::uint32_t>(values.size());
        node.valueCount = static_cast<std::uint32_t>(scratch.size() - top.scratchBegin);
        values.insert(values.end(), scratch.begin() + top.scratchBegin, scratch.end());
        scratch.resize(top.scratchBegin);
      }
      stack.pop_back();
      return;
    }
    Frame child;
    bool opened = false;
    if (!top.isArray) {
      const MemberInfo& member = members[top.firstMember + top.next];
      const std::size_t slot = nodes[top.node].firstValue + top.next;
      ++top.next;
      // `top` and `member` may move once a child is opened; the slot index does not.
      if (member.binaryType == Primitive) {
        Value& v = values[slot];
        // With fewer than four bytes left the general path is taken, and its size check raises the
        // error.
        if (member.primitive == Int32 && Left() >= 4) {  // most members: read in place
          v.kind = ValueKind::Primitive;
          v.primitive = Int32;
          v.offset = static_cast<std::uint32_t>(pos);
          std::uint32_t bits;
          std::memcpy(&bits, data.data() + pos, 4);
          v.payload = bits;
          pos += 4;
        } else {
          v = ReadPrimitive(member.primitive, "a member value");
        }
        return;
      }
      // ReadValue adds the child's node but none of its values, so `values` does not move during
      // this assignment. A child class or array is filled by later steps.
      values[slot] = ReadValue(Position::Member, &child, &opened, nullptr);
    } else {
      const std::uint32_t slot = top.next;
      std::uint32_t nulls = 0;
      Value v = ReadValue(Position::Element, &child, &opened, &nulls);
      if (nulls > 0) {
        // `slot` is below `end` here, so the subtraction cannot wrap. At slot 3 of an array of 8,
        // a run may cover five nulls at most.
        if (nulls > top.end - slot) Fail(v.offset, Format("a run of {0} nulls overruns its array of {1}", nulls, top.end));
        top.next += nulls;
        return;
      }
      // Once a run has been skipped, the place on the scratch stack no longer equals the place in
      // the array, so the latter is stored with the value.
      v.index = slot;
      ++top.next;
      scratch.push_back(v);
    }
    if (opened) Open(child);  // after the parent's slot, so the child's values stack above it
  }

  // A library record may stand ahead of a value. It fills no slot, so the loop takes it in and
  // goes on to the record that does.
  Value ReadValue(Position where, Frame* child, bool* opened, std::uint32_t* nulls) {
    for (;;) {
      const std::size_t at = pos;
      const std::uint8_t type = U8("a value");
      if (type == BinaryLibrary) {
        ReadLibrary(at);
        continue;
      }
      return ReadRecord(type, at, where, child, opened, nulls);
    }
  }

  // Returns the value for the slot being filled. A string is complete on return; for a class or an
  // array only the head has been read, `child` describes the rest, `opened` is set and the caller
  // must pass the frame to Open. `nulls` is needed only for array elements. The first switch takes
  // the records that are allowed in all positions, the second those that need an enclosing object.
  Value ReadRecord(std::uint8_t type, std::size_t at, Position where, Frame* child, bool* opened,
                   std::uint32_t* nulls = nullptr) {
    Value v;
    v.offset = static_cast<std::uint32_t>(at);
    switch (type) {
      case BinaryLibrary:
        ReadLibrary(at);
        return v;
      case ClassWithId:
      case SystemClassWithMembersAndTypes:
      case ClassWithMembersAndTypes:
        v.kind = ValueKind::Object;
        v.payload = ReadClass(type, at, child);
        *opened = true;
        return v;
      case BinaryObjectString: {
        const std::int32_t id = I32("a string record");
        Node node;
        node.kind = NodeKind::String;
        node.offset = static_cast<std::uint32_t>(at);
        node.id = id;
        node.text = Text("a string");
        v.kind = ValueKind::Object;
        v.payload = AddNode(node, at);
        return v;
      }
      case BinaryArray:
        v.kind = ValueKind::Object;
        v.payload = ReadArray(at, child);
        *opened = true;
        return v;
      default:
        break;
    }
    if (where == Position::TopLevel) {
      const char* name = RecordName(type);
      if (name) Fail(at, Format("a {0} record cannot stand on its own between objects", name));
      Fail(at, Format("unknown record type {0}", static_cast<int>(type)));
    }
    switch (type) {
      case MemberReference:
        v.kind = ValueKind::Reference;
        // Keeps the id's bit pattern; casting back to 32 bits in the lookup restores a negative
        // id.
        v.payload = static_cast<std::uint32_t>(I32("a reference"));
        return v;
      case ObjectNull:
        // A fresh Value already has the kind Null.
        return v;
      case MemberPrimitiveTyped: {
        const std::uint8_t p = U8("a typed primitive");
        // Passes `at` on so that errors name the record's code byte and not the primitive after
        // it.
        return ReadPrimitive(p, "a typed primitive", at);
      }
      case ObjectNullMultiple256:
      case ObjectNullMultiple: {
        if (where != Position::Element) Fail(at, "a run of nulls outside an array");
        // The short form has a one-byte count and reaches 255; the long form has four bytes. Nulls
        // take no data, hence no limit by bytes here: Step compares the run with the room left in
        // the array.
        const std::uint32_t n = type == ObjectNullMultiple256 ? U8("a run of nulls") : Count("a run of nulls", 0);
        if (n == 0) Fail(at, "an empty run of nulls");
        *nulls = n;
        return v;
      }
      case SystemClassWithMembers:
      case ClassWithMembers:
        Fail(at, Format("{0} record: its member types are not in the stream and are never looked up", RecordName(type)));
      case ArraySinglePrimitive:
      case ArraySingleObject:
      case ArraySingleString:
        Fail(at, Format("{0} record: no member of the saved record is an array of that kind", RecordName(type)));
      case MethodCall:
      case MethodReturn:
        Fail(at, Format("{0} record: remote calls are not part of a saved record", RecordName(type)));
      case SerializedStreamHeader:
      case MessageEnd:
        Fail(at, Format("{0} record inside an object", RecordName(type)));
      default:
        Fail(at, Format("unknown record type {0}", static_cast<int>(type)));
    }
  }

  // A caller that has already read past the start of the value gives `at`; otherwise the current
  // position is noted. Char and Decimal are checked and skipped with a payload of 0, since Shape
  // has no field that accepts them.
  Value ReadPrimitive(std::uint8_t p, const char* what, std::size_t at = SIZE_MAX) {
    Value v;
    v.kind = ValueKind::Primitive;
    v.primitive = p;
    v.offset = static_cast<std::uint32_t>(at == SIZE_MAX ? pos : at);
    if (const std::size_t size = PrimitiveSize(p)) {
      v.payload = Bits(size, what);
    } else if (p == Char) {
      // One UTF-8 encoded character.
      const std::size_t start = pos;
      const std::uint8_t lead = U8(what);
      // A stray continuation byte counts as a two-byte lead here, and leads above F4 as four-byte
      // ones; the check below refuses both.
      const std::size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      Need(len - 1, what);
      pos += len - 1;
      if (InvalidUtf8(data.substr(start, len)) != std::string_view::npos) Fail(start, "a Char value is not valid UTF-8");
    } else if (p == Decimal) {
      Text("a Decimal value");
    } else {
      Fail(v.offset, Format("unknown primitive type {0} in {1}", static_cast<int>(p), what));
    }
    return v;
  }

  void ReadLibrary(std::size_t at) {
    const std::int32_t id = I32("a library record");
    Text("a library name");  // any name: the reader never loads anything by it
    // Libraries have a table apart from objects, so the same number may serve in both. Only
    // presence matters, hence the constant 0 as index.
    if (!libraries.Insert(id, 0)) Fail(at, Format("library id {0} is declared twice", id));
  }

  void CheckLibrary(std::int32_t id, std::size_t at) {
    if (!libraries.Find(id)) Fail(at, Format("library {0} is used before it is declared", id));
  }

  std::uint32_t AddNode(const Node& node, std::size_t at) {
    // The index is taken before the push, so it is the place the node is about to get.
    const auto index = static_cast<std::uint32_t>(nodes.size());
    if (node.id == 0) Fail(at, "object id 0");
    if (!objects.Insert(node.id, index)) Fail(at, Format("object id {0} is used twice", node.id));
    nodes.push_back(node);
    return index;
  }

  // Type information of one member or of an array's elements.
  void ReadTypeInfo(MemberInfo& m, std::size_t at) {
    // Reads what follows the type code: one byte for the two primitive kinds, a name for a system
    // class, a name and a library id for another class, nothing for the rest. The type names are
    // not kept, because Shape judges the objects by their own class and member names.
    switch (m.binaryType) {
      case Primitive:
      case PrimitiveArray:
        m.primitive = U8("a primitive type code");
        if (PrimitiveSize(m.primitive) == 0 && m.primitive != Char && m.primitive != Decimal) {
          Fail(at, Format("unknown primitive type {0} for member {1}", static_cast<int>(m.primitive), m.name));
        }
        break;
      case SystemClass:
        Text("a type name");
        break;
      case Class: {
        Text("a type name");
        const std::size_t libAt = pos;
        CheckLibrary(I32("a library id"), libAt);
        break;
      }
      case String:
      case Object:
      case ObjectArray:
      case StringArray:
        break;
      default:
        Fail(at, Format("unknown member type {0} for member {1}", static_cast<int>(m.binaryType), m.name));
    }
  }

  std::uint32_t ReadClass(std::uint8_t type, std::size_t at, Frame* frame) {
    Node node;
    node.kind = NodeKind::Class;
    node.offset = static_cast<std::uint32_t>(at);
    if (type == ClassWithId) {
      node.id = I32("a class record");
      const std::int32_t metaId = I32("a class record");
      // Only objects that brought a layout of their own are in `metadata`, so a ClassWithId record
      // cannot borrow from another ClassWithId record.
      const std::uint32_t* meta = metadata.Find(metaId);
      if (!meta) Fail(at, Format("class record refers to the layout of object {0}, which is not declared before it", metaId));
      node.meta = *meta;
    } else {
      ClassMeta meta;
      node.id = I32("a class record");
      meta.name = Text("a class name");
      // Each member takes at least a name length and a type code.
      meta.memberCount = Count("the member count", 2);
      meta.firstMember = static_cast<std::uint32_t>(members.size());
      // The stream holds all names, then all type codes, then the extra type information, so three
      // loops are needed. The last passes references into `members`, which does not grow
      // meanwhile.
      for (std::uint32_t i = 0; i < meta.memberCount; ++i) members.push_back(MemberInfo{Text("a member name")});
      for (std::uint32_t i = 0; i < meta.memberCount; ++i) members[meta.firstMember + i].binaryType = U8("a member type");
      for (std::uint32_t i = 0; i < meta.memberCount; ++i) ReadTypeInfo(members[meta.firstMember + i], pos);
      if (type == ClassWithMembersAndTypes) {
        const std::size_t libAt = pos;
        CheckLibrary(I32("a library id"), libAt);
      }
      node.meta = static_cast<std::uint32_t>(metas.size());
      metas.push_back(meta);
      // The layout is filed under the id of the object that brought it, which is how later
      // ClassWithId records name it.
      if (!metadata.Insert(node.id, node.meta)) Fail(at, Format("object id {0} is used twice", node.id));
    }
    const std::uint32_t index = AddNode(node, at);
    *frame = Frame{index, 0, 0, metas[node.meta].memberCount, metas[node.meta].firstMember, false};
    return index;
  }

  std::uint32_t ReadArray(std::size_t at, Frame* frame) {
    Node node;
    node.kind = NodeKind::Array;
    node.offset = static_cast<std::uint32_t>(at);
    node.id = I32("an array record");
    const std::uint8_t shape = U8("an array record");
    if (shape != SingleArray) Fail(at, Format("array kind {0}: only single-dimension arrays belong to a saved record", static_cast<int>(shape)));
    const std::int32_t rank = I32("an array record");
    if (rank != 1) Fail(at, Format("array of rank {0}", rank));
    // Not limited by the data left, because one run of nulls can fill a long array. Nothing is
    // allocated from this number; memory grows only with the elements read.
    node.length = Count("the array length", 0);
    MemberInfo element{"(array element)", U8("an array element type")};
    ReadTypeInfo(element, at);
    // Step reads an element as a record with a leading code, whereas the elements of a primitive
    // array would stand bare.
    if (element.binaryType == Primitive || element.binaryType == PrimitiveArray) {
      Fail(at, "array of primitives: no member of the saved record is one");
    }
    const std::uint32_t index = AddNode(node, at);
    *frame = Frame{index, 0, 0, node.length, 0, true};
    return index;
  }

  //---------------------------------------------------------------------------
  // [SECTION] Checking the object graph: every reference resolves, every object belongs
  //---------------------------------------------------------------------------

  std::uint32_t Lookup(std::int32_t id, std::size_t at) const {
    // Meaningful only after ReadRecords, since an object may follow the references to it.
    const std::uint32_t* index = objects.Find(id);
    if (!index) Fail(at, Format("reference to object {0}, which is not in the stream", id));
    return *index;
  }

  // Walks the graph with a work list. A node is marked when it is queued, so it is queued once at
  // most; cycles therefore end and the list stays within its reserved size. Offset 1 is where the
  // header holds the root id.
  void CheckGraph() {
    root = Lookup(rootId, 1);
    std::vector<std::uint8_t> reached(nodes.size());
    std::vector<std::uint32_t> work;
    work.reserve(nodes.size());
    work.push_back(root);
    reached[root] = true;
    while (!work.empty()) {
      const Node& node = nodes[work.back()];
      work.pop_back();
      for (std::uint32_t i = 0; i < node.valueCount; ++i) {
        const Value& v = values[node.firstValue + i];
        std::uint32_t target;
        if (v.kind == ValueKind::Object) target = static_cast<std::uint32_t>(v.payload);
        else if (v.kind == ValueKind::Reference) target = Lookup(static_cast<std::int32_t>(v.payload), v.offset);
        else continue;
        if (!reached[target]) {
          reached[target] = true;
          work.push_back(target);
        }
      }
    }
    // An object that no path from the root reaches makes the whole stream invalid, even if the
    // fields themselves could be read.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (!reached[i]) Fail(nodes[i].offset, Format("object {0} is not part of the saved record", nodes[i].id));
    }
  }

  //---------------------------------------------------------------------------
  // [SECTION] Shaping the saved record out of the graph
  //---------------------------------------------------------------------------

  const ClassMeta& MetaOf(const Node& n) const { return metas[n.meta]; }
  const MemberInfo& MemberOf(const Node& n, std::uint32_t i) const { return members[MetaOf(n).firstMember + i]; }
  // For an array, `i` counts stored values; the position in the array is the value's own `index`.
  const Value& ValueOf(const Node& n, std::uint32_t i) const { return values[n.firstValue + i]; }

  // The object a value stands for, or nullptr for null.
  const Node* Target(const Value& v, std::string_view what) const {
    // Resolves references as well, so callers treat an object written in place and a shared one
    // alike.
    switch (v.kind) {
      case ValueKind::Null: return nullptr;
      case ValueKind::Object: return &nodes[v.payload];
      case ValueKind::Reference: return &nodes[Lookup(static_cast<std::int32_t>(v.payload), v.offset)];
      case ValueKind::Primitive: break;
    }
    Fail(v.offset, Format("{0} is a primitive value, not an object", what));
  }

  const Node& ClassTarget(const Value& v, std::string_view what) const {
    const Node* n = Target(v, what);
    if (!n) Fail(v.offset, Format("{0} is null", what));
    if (n->kind != NodeKind::Class) Fail(n->offset, Format("{0} is not a class object", what));
    return *n;
  }

  // Strict about the stored type: an Int16 or Int64 is refused, not converted. The low 32 bits
  // regain their sign in the cast, so FFFFFFFF becomes -1.
  static std::int32_t Int32Of(const Value& v, std::string_view what) {
    if (v.kind != ValueKind::Primitive || v.primitive != Int32) Fail(v.offset, Format("{0} is not an Int32", what));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v.payload));
  }

  static platform::TimeSpan TimeSpanOf(const Value& v, std::string_view what) {
    if (v.kind != ValueKind::Primitive || v.primitive != TimeSpan) Fail(v.offset, Format("{0} is not a TimeSpan", what));
    return platform::TimeSpan::FromTicks(static_cast<std::int64_t>(v.payload));
  }

  std::optional<std::string> StringOf(const Value& v, std::string_view what) {
    const Node* n = Target(v, what);
    if (!n) return std::nullopt;
    if (n->kind != NodeKind::String) Fail(n->offset, Format("{0} is not a string", what));
    // Shared strings are copied once per use: cap what a few references can blow up to.
    if (n->text.size() > stringBudget) Fail(v.offset, Format("{0}: shared strings expand past {1} bytes", what, data.size() * 64));
    // Cannot wrap, because the test above has shown that the text fits into the budget.
    stringBudget -= n->text.size();
    return std::string(n->text);
  }

  // Members of a class object by name: every expected one once, nothing else.
  template <std::size_t N>
  void MembersByName(const Node& n, std::string_view what, const std::string_view (&names)[N], const Value* (&out)[N]) const {
    // Cleared first, so a member that is absent remains null. The caller decides which ones may be
    // absent; the order in the object does not matter.
    for (auto& o : out) o = nullptr;
    const ClassMeta& meta = MetaOf(n);
    for (std::uint32_t i = 0; i < meta.memberCount; ++i) {
      const std::string_view name = MemberOf(n, i).name;
      std::size_t k = 0;
      while (k < N && names[k] != name) ++k;
      if (k == N) Fail(n.offset, Format("{0} ({1}) has an unexpected member \"{2}\"", what, meta.name, name));
      if (out[k]) Fail(n.offset, Format("{0} ({1}) has the member \"{2}\" twice", what, meta.name, name));
      out[k] = &ValueOf(n, i);
    }
  }

  // Checks the class name and the single member but not the number, so a value without an
  // enumerator gets through unchanged.
  std::int32_t EnumOf(const Value& v, std::string_view className, std::string_view what) const {
    const Node& n = ClassTarget(v, what);
    const ClassMeta& meta = MetaOf(n);
    if (meta.name != className) Fail(n.offset, Format("{0} is a {1}, not a {2}", what, meta.name, className));
    if (meta.memberCount != 1 || MemberOf(n, 0).name != ENUM_VALUE_MEMBER) {
      Fail(n.offset, Format("{0} ({1}) is not an enumeration value", what, className));
    }
    return Int32Of(ValueOf(n, 0), what);
  }

  // A generic dictionary as it writes itself: Version, Comparer, HashSize and, once it has held
  // entries, KeyValuePairs.
  template <typename Key, typename ReadKey>
  std::optional<std::map<Key, std::int32_t>> DictionaryOf(const Value& v, std::string_view what, ReadKey readKey) {
    const Node* n = Target(v, what);
    if (!n) return std::nullopt;
    if (n->kind != NodeKind::Class) Fail(n->offset, Format("{0} is not a dictionary object", what));
    static constexpr std::string_view kNames[4] = {"Version", "Comparer", "HashSize", "KeyValuePairs"};
    const Value* m[4];
    MembersByName(*n, what, kNames, m);
    // Stops before KeyValuePairs, the one member that may be absent.
    for (int k = 0; k < 3; ++k) {
      if (!m[k]) Fail(n->offset, Format("{0} has no \"{1}\"", what, kNames[k]));
    }
    // The value is dropped; the call is there to refuse a wrong type.
    Int32Of(*m[0], "a dictionary's Version");
    // Any comparer object will do: it is neither interpreted nor kept.
    ClassTarget(*m[1], "a dictionary's Comparer");
    const std::int32_t hashSize = Int32Of(*m[2], "a dictionary's HashSize");
    if (hashSize < 0) Fail(m[2]->offset, Format("{0} has a negative HashSize", what));
    std::map<Key, std::int32_t> result;
    const Node* pairs = m[3] ? Target(*m[3], "a dictionary's KeyValuePairs") : nullptr;
    if (hashSize > 0 && !pairs) Fail(n->offset, Format("{0} has a HashSize but no KeyValuePairs", what));
    if (!pairs) return result;
    if (pairs->kind != NodeKind::Array) Fail(pairs->offset, Format("the KeyValuePairs of {0} is not an array", what));
    // A run of nulls leaves `valueCount` below `length` and is caught here; a null written singly
    // is stored as a value and is caught by ClassTarget in the loop.
    if (pairs->valueCount != pairs->length) Fail(pairs->offset, Format("the KeyValuePairs of {0} hold a null entry", what));
    if (hashSize == 0 && pairs->length > 0) Fail(n->offset, Format("{0} has entries but a HashSize of 0", what));
    static constexpr std::string_view kPair[2] = {"key", "value"};
    for (std::uint32_t i = 0; i < pairs->valueCount; ++i) {
      const Node& pair = ClassTarget(ValueOf(*pairs, i), "a key-value pair");
      const Value* kv[2];
      MembersByName(pair, "a key-value pair", kPair, kv);
      if (!kv[0] || !kv[1]) Fail(pair.offset, "a key-value pair without its key or its value");
      Key key = readKey(*kv[0]);
      const std::int32_t value = Int32Of(*kv[1], "a dictionary value");
      if (!result.emplace(std::move(key), value).second) Fail(pair.offset, Format("{0} has the same key twice", what));
    }
    return result;
  }

  // The generic list as it writes itself: _items (spare capacity allowed), _size and _version.
  std::optional<std::vector<std::optional<LifeItem>>> LifesOf(const Value& v) {
    const Node* n = Target(v, "lifes");
    if (!n) return std::nullopt;
    if (n->kind != NodeKind::Class) Fail(n->offset, "lifes is not a list object");
    static constexpr std::string_view kNames[3] = {"_items", "_size", "_version"};
    const Value* m[3];
    MembersByName(*n, "lifes", kNames, m);
    for (int k = 0; k < 3; ++k) {
      if (!m[k]) Fail(n->offset, Format("lifes has no \"{0}\"", kNames[k]));
    }
    const std::int32_t size = Int32Of(*m[1], "the size of lifes");
    Int32Of(*m[2], "the version of lifes");
    const Node* items = Target(*m[0], "the items of lifes");
    if (size < 0) Fail(m[1]->offset, Format("lifes has a negative size ({0})", size));
    // This is the capacity of the array, not the number of lives: a size of 2 with an array of 4
    // is valid and gives two entries.
    const std::uint32_t length = items ? items->length : 0;
    if (items && items->kind != NodeKind::Array) Fail(items->offset, "the items of lifes are not an array");
    if (static_cast<std::uint32_t>(size) > length) {
      Fail(m[1]->offset, Format("lifes claims {0} items but its array holds {1}", size, length));
    }
    // A run of nulls costs a few bytes however long it is: do not let one stand for more
    // entries than the file has bytes.
    if (static_cast<std::size_t>(size) > data.size()) Fail(m[1]->offset, Format("lifes claims {0} items in a file of {1} bytes", size, data.size()));
    // Starts with null in all places, and only lives that are present get filled in, so nulls keep
    // their positions without being visited.
    std::vector<std::optional<LifeItem>> result(static_cast<std::size_t>(size));
    static constexpr std::string_view kItem[1] = {"lifeSource"};
    for (std::uint32_t i = 0; items && i < items->valueCount; ++i) {
      const Value& slot = ValueOf(*items, i);
      // Values are stored by rising index, so the first one at or past the size ends the loop.
      // What stands in the spare capacity is not shaped.
      if (slot.index >= static_cast<std::uint32_t>(size)) break;
      const Node* item = Target(slot, "a stored life");
      if (!item) continue;
      if (item->kind != NodeKind::Class) Fail(item->offset, "a stored life is not a class object");
      const Value* source[1];
      MembersByName(*item, "a stored life", kItem, source);
      if (!source[0]) Fail(item->offset, "a stored life without lifeSource");
      result[slot.index] = LifeItem{StringOf(*source[0], "lifeSource")};
    }
    return result;
  }

  // Name, count and order of the root's members are verified first. After that, index i stands for
  // ROOT_MEMBERS[i] and the fields can be read by position.
  GameProgressData Shape() {
    const Node& n = nodes[root];
    if (n.kind != NodeKind::Class) Fail(n.offset, "the root object is not a Quorb.GameProgressData");
    const ClassMeta& meta = MetaOf(n);
    if (meta.name != ROOT_CLASS) Fail(n.offset, Format("the root object is a {0}, not a {1}", meta.name, ROOT_CLASS));
    if (meta.memberCount != 16) Fail(n.offset, Format("{0} has {1} members, not 16", ROOT_CLASS, meta.memberCount));
    for (std::uint32_t i = 0; i < 16; ++i) {
      if (MemberOf(n, i).name != ROOT_MEMBERS[i]) {
        Fail(n.offset, Format("member {0} of {1} is \"{2}\", not \"{3}\"", i + 1, ROOT_CLASS, MemberOf(n, i).name, ROOT_MEMBERS[i]));
      }
    }
    const auto at = [&](std::uint32_t i) -> const Value& { return ValueOf(n, i); };
    // The class name is part of the check, so the keys of one dictionary cannot pass for those of
    // the other even though both are stored as numbers.
    const auto gameModeKey = [&](const Value& k) { return static_cast<GameMode>(EnumOf(k, GAME_MODE_CLASS, "a game mode key")); };
    const auto bonusKey = [&](const Value& k) { return static_cast<BonusType>(EnumOf(k, BONUS_TYPE_CLASS, "a bonus type key")); };
    const auto stringKey = [&](const Value& k) {
      std::optional<std::string> s = StringOf(k, "a statistic key");
      if (!s) Fail(k.offset, "a statistic key is null");
      return std::move(*s);
    };

    GameProgressData d;
    d.appVersion = StringOf(at(0), "appVersion");
    d.lastPlayedLevel = Int32Of(at(1), "lastPlayedLevel");
    d.lastPlayedLevelDictionary = DictionaryOf<GameMode>(at(2), "lastPlayedLevelDictionary", gameModeKey);
    d.goldAmount = Int32Of(at(3), "goldAmount");
    d.lifesCooldown = TimeSpanOf(at(4), "lifesCooldown");
    d.lifesInfinityCooldown = TimeSpanOf(at(5), "lifesInfinityCooldown");
    d.lifesCount = Int32Of(at(6), "lifesCount");
    d.lifes = LifesOf(at(7));
    d.chestStarsCount = Int32Of(at(8), "chestStarsCount");
    d.permanentInventory = DictionaryOf<BonusType>(at(9), "permanentInventory", bonusKey);
    d.nextLevelChestOpenValue = Int32Of(at(10), "nextLevelChestOpenValue");
    d.statistic = DictionaryOf<std::string>(at(11), "statistic", stringKey);
    d.freeGameModeSwitch = Int32Of(at(12), "freeGameModeSwitch");
    // Stored as an enumeration object like the game mode keys, not as a bare Int32.
    d.currentGameMode = static_cast<GameMode>(EnumOf(at(13), GAME_MODE_CLASS, "currentGameMode"));
    d.lastPlayedLevelNewOrder = Int32Of(at(14), "lastPlayedLevelNewOrder");
    d.lastPlayedLevelClassic = Int32Of(at(15), "lastPlayedLevelClassic");
    return d;
  }

  std::string_view data;
  std::size_t pos = 0;
  std::int32_t rootId = 0;
  std::uint32_t root = 0;
  // Bytes that StringOf may copy in total, for example 64,000 + 65,536 = 129,536 for an input of
  // 1,000 bytes. The initialiser reads `data`, so `data` has to stay declared above it.
  std::size_t stringBudget = data.size() * 64 + 65536;

  std::vector<Node> nodes;
  std::vector<Value> values;
  // Elements of the arrays still open, with those of the innermost on top.
  std::vector<Value> scratch;
  std::vector<Frame> stack;
  std::vector<ClassMeta> metas;
  std::vector<MemberInfo> members;
  // Maps object ids to places in `nodes`; the next map leads from the same ids to places in
  // `metas`, for objects that brought a layout.
  IdMap objects;
  IdMap metadata;
  IdMap libraries;
};

}  // namespace

// The Decoder is built inside the try block because its constructor already reserves memory in
// proportion to the input. `error` may be null and is left alone on success.
std::optional<GameProgressData> NrbfReader::Read(std::string_view bytes, std::string* error) {
  try {
    Decoder decoder(bytes);
    return decoder.Decode();
  } catch (const DecodeError& e) {
    if (error) *error = Format("{0} at offset {1}", e.what, e.offset);
  } catch (const std::bad_alloc&) {
    if (error) *error = "out of memory while reading the saved record";
  }
  return std::nullopt;
}

}  // namespace quorb
