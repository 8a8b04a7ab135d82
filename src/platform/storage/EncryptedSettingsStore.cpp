/*
 * Keeps numbers under string names in memory and seals them one by one into a JSON file with a
 * secret key from a second file. Open must come first: it loads the key, then Parse passes the
 * file's members through Decipher into `entries`. The getters and setters touch memory alone, and
 * Save enciphers what has changed and writes the whole map. An empty `path` or a false `hasKey`
 * makes Save refuse, while values can still be set and read in memory. Import and export carry the
 * same values as plain JSON.
 */
#include "platform/storage/EncryptedSettingsStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/CorruptFile.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/Sodium.h"

namespace quorb::platform {
namespace {

constexpr size_t kKeyBytes = crypto_secretbox_KEYBYTES;
static_assert(kKeyBytes == 32, "the key array in the header assumes a 32-byte secretbox key");

// Plaintext of one value: format byte, kind byte, the number as 8 little-endian bytes, then the
// key name. The name inside the sealed box is what makes a value copied to another key fail.
constexpr unsigned char kFormat = 1;
// A 6-letter name gives 10 + 6 = 16 plaintext bytes, and 32 once the 16-byte authentication tag of
// secretbox is added.
constexpr size_t kHeaderBytes = 2 + 8;

const char* const kTag = "[EncryptedSettingsStore] ";

// Reads errno at the moment of the call, so a caller that has to close or unlink something first
// saves errno and puts it back.
std::string ErrnoText(const std::string& what, const std::string& file) {
  return what + " " + file + ": " + std::strerror(errno);
}

// write() may take fewer bytes than it was given, so the loop goes on from `done`, and a call
// interrupted by a signal is repeated. On failure errno still belongs to the failed write.
bool WriteAll(int fd, const unsigned char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// "/data/a.key" gives "/data", "/a.key" gives "/", and a bare "a.key" gives ".", so the result can
// always be opened as a folder.
std::string FolderOf(const std::string& file) {
  const auto slash = file.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

// Reads an existing key, tightening its permissions when others could read it.
bool ReadKey(int fd, const std::string& keyPath, unsigned char* key, std::string* error) {
  // The checks look at the open descriptor, not the path, so they concern the very file that is
  // read below even if the name is replaced meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    *error = ErrnoText("cannot inspect key file", keyPath);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *error = "key file " + keyPath + " is not a regular file";
    return false;
  }
  // 077 covers the group and other bits: mode 0644 leaves 044 and gets tightened, 0600 leaves 0
  // and is left alone.
  if ((st.st_mode & 077) != 0) {
    Log::Warning(std::string(kTag) + "key file " + keyPath + " could be read by other users; its permissions are now owner-only");
    // A failed change is just logged: the key is still read and used.
    if (::fchmod(fd, 0600) != 0) {
      Log::Warning(std::string(kTag) + ErrnoText("cannot change the permissions of", keyPath));
    }
  }
  if (st.st_size != static_cast<off_t>(kKeyBytes)) {
    *error = "key file " + keyPath + " is damaged (" + std::to_string(st.st_size) + " bytes, expected " +
             std::to_string(kKeyBytes) + ")";
    return false;
  }
  size_t done = 0;
  // A read may return less than asked, and 0 means the file was cut short after fstat. On failure
  // `key` may be partly filled; LoadKey then wipes it.
  while (done < kKeyBytes) {
    const ssize_t n = ::read(fd, key + done, kKeyBytes - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = n < 0 ? ErrnoText("cannot read key file", keyPath) : "key file " + keyPath + " is shorter than it claims";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Writes a new key into a freshly made file; false (with errno kept) on failure.
bool WriteNewKey(int fd, const unsigned char* key) {
  if (::fchmod(fd, 0600) != 0) return false;  // the umask may only have narrowed it; be sure
  if (!WriteAll(fd, key, kKeyBytes)) return false;
  return ::fsync(fd) == 0;
}

// Exists is no error: it sends LoadKey into its second round to read the other start's key. Failed
// comes with `error` filled in.
enum class Made { Yes, Exists, Failed };

// Makes the key file so that a second start running at the same moment can never see it half
// written: the key goes into a private temporary file (O_EXCL), which is then hard-linked to its
// name; link() fails if the name exists, so exactly one start wins and the others read its key.
Made MakeKey(const std::string& keyPath, unsigned char* key, std::string* error) {
  // 8 random bytes become 16 hex digits plus the terminating zero, 17 characters, so starts
  // running side by side get different temporary names.
  unsigned char suffix[8];
  randombytes_buf(suffix, sizeof suffix);
  char hex[sizeof suffix * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, suffix, sizeof suffix);
  const std::string temp = keyPath + ".new-" + hex;

  // The key is made directly in the caller's buffer. If the result is Exists, that buffer holds a
  // key that lost the race, and LoadKey must overwrite or wipe it.
  randombytes_buf(key, kKeyBytes);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = ErrnoText("cannot create key file", temp);
    return Made::Failed;
  }
  const bool written = WriteNewKey(fd, key);
  // close and unlink may change errno, so the cause of the failed write is kept for the message.
  const int writeErrno = errno;
  ::close(fd);
  if (!written) {
    ::unlink(temp.c_str());
    errno = writeErrno;
    *error = ErrnoText("cannot write key file", temp);
    return Made::Failed;
  }
  // After a successful link the file has two names, so removing the temporary one leaves the key
  // in place; after a failed link the same unlink cleans up.
  const bool linked = ::link(temp.c_str(), keyPath.c_str()) == 0;
  const int linkErrno = errno;
  ::unlink(temp.c_str());
  if (!linked && linkErrno == EEXIST) return Made::Exists;
  if (!linked) {
    // Some file systems (FAT, some FUSE mounts) have no hard links; an exclusive create still
    // keeps two starts from both writing a key.
    const int direct = ::open(keyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (direct < 0) {
      if (errno == EEXIST) return Made::Exists;
      *error = ErrnoText("cannot create key file", keyPath);
      return Made::Failed;
    }
    // Here the bytes go straight under the final name. A failed write must remove the file, or
    // later starts would find a key of the wrong size and ReadKey would refuse it.
    const bool ok = WriteNewKey(direct, key);
    const int saved = errno;
    ::close(direct);
    if (!ok) {
      ::unlink(keyPath.c_str());
      errno = saved;
      *error = ErrnoText("cannot write key file", keyPath);
      return Made::Failed;
    }
  }
  // Syncing the file does not make its name durable; that takes a sync of the folder. This is best
  // effort, and a failure does not undo the new key.
  const int dir = ::open(FolderOf(keyPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return Made::Yes;
}

// Works on the unsigned form so that negative numbers shift predictably: 258 becomes 02 01
// followed by six zero bytes, and -1 becomes eight ff bytes.
void PutNumber(unsigned char* out, std::int64_t number) {
  auto u = static_cast<std::uint64_t>(number);
  for (int i = 0; i < 8; ++i, u >>= 8) out[i] = static_cast<unsigned char>(u & 0xff);
}

// Undoes PutNumber by starting at the highest byte, in[7], and shifting each lower one in behind
// it.
std::int64_t GetNumber(const unsigned char* in) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | in[i];
  return static_cast<std::int64_t>(u);
}

}  // namespace

EncryptedSettingsStore& EncryptedSettingsStore::Instance() {
  static EncryptedSettingsStore store;
  return store;
}

EncryptedSettingsStore::~EncryptedSettingsStore() { ForgetKey(); }

void EncryptedSettingsStore::ForgetKey() {
  // sodium_memzero is used because a plain memset of memory that is not read again may be
  // optimised away.
  sodium_memzero(secret.data(), secret.size());
  hasKey = false;
}

// True does not mean that a key is loaded: with `makeIfMissing` false, a missing file also gives
// true and leaves `hasKey` false. Open relies on this to tell "no key yet" from "key unusable".
bool EncryptedSettingsStore::LoadKey(const std::string& keyPath, bool makeIfMissing) {
  std::string error;
  // Two rounds: when another start wins the race to make the key, read the one it made.
  for (int round = 0; round < 2; ++round) {
    // Without blocking: a named pipe in the key's place would otherwise hold the start for ever
    // (ReadKey then refuses anything but a regular file).
    const int fd = ::open(keyPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      const bool ok = ReadKey(fd, keyPath, secret.data(), &error);
      ::close(fd);
      if (!ok) break;
      hasKey = true;
      return true;
    }
    // A key is made only when none is there. With any other error, such as denied access, one may
    // exist, and values sealed with it would be lost to a new key.
    if (errno != ENOENT) {
      error = ErrnoText("cannot open key file", keyPath);
      break;
    }
    if (!makeIfMissing) return true;
    const Made made = MakeKey(keyPath, secret.data(), &error);
    if (made == Made::Yes) {
      hasKey = true;
      return true;
    }
    if (made == Made::Failed) break;
  }
  // A failed read or a lost race can leave bytes in `secret`, so it is wiped here. `error` is
  // still empty when both rounds ended in Exists, for instance when the key's name is a dangling
  // symbolic link: open finds nothing, yet link finds the name taken.
  ForgetKey();
  Log::Error(std::string(kTag) + (error.empty() ? "cannot get the key from " + keyPath : error) +
             "; encrypted settings will not be saved");
  return false;
}

bool EncryptedSettingsStore::Open(const std::string& filePath, const std::string& keyPath) {
  // Everything is reset first, and `path` is set again only where Open succeeds, so a failed Open
  // leaves nothing for Save to write to.
  path.clear();
  entries.clear();
  ForgetKey();
  pendingKeyPath.clear();
  // A key that exists is read now; a missing one is made by the first Save, so that a run which
  // never stores a value makes no key (and waits for no disk to take it).
  if (!Sodium::Ready() || !LoadKey(keyPath, false)) return false;
  if (!hasKey) pendingKeyPath = keyPath;

  struct stat st {};
  if (::stat(filePath.c_str(), &st) != 0) {
    if (errno == ENOENT) {
      path = filePath;
      return true;
    }
    Log::Error(std::string(kTag) + ErrnoText("cannot open", filePath));
    return false;
  }
  std::string error;
  const auto bytes = AtomicFile::Read(filePath, &error, MAX_FILE_BYTES);
  if (!bytes) {
    Log::Error(std::string(kTag) + error);
    return false;
  }
  // Parse fails for the file as a whole, not for single values that cannot be deciphered. The
  // damaged file has to be moved away before `path` is set, or the next Save would overwrite it.
  if (!Parse(*bytes, filePath)) {
    const auto aside = CorruptFile::SetAside(filePath, &error);
    if (!aside) {
      Log::Error(std::string(kTag) + filePath + " is damaged and " + error + "; encrypted settings will not be saved");
      return false;
    }
    Log::Warning(std::string(kTag) + filePath + " is damaged (not a JSON object); starting with defaults, the old file is kept as " + *aside);
    path = filePath;
    return true;
  }
  path = filePath;
  return true;
}

bool EncryptedSettingsStore::Parse(std::string_view text, const std::string& shownName) {
  // The text is parsed before `entries` is cleared, so bad input leaves the present values as they
  // were.
  std::optional<nlohmann::json> parsed = JsonText::Parse(text);
  if (!parsed || !parsed->is_object()) return false;
  entries.clear();
  for (auto& [name, stored] : parsed->items()) {
    // Braced initialisers run left to right, so Decipher has finished with `stored` before it is
    // moved into the entry.
    Entry entry{Decipher(name, stored), std::move(stored)};
    if (!entry.value) {
      Log::Warning(std::string(kTag) + "the value of \"" + JsonText::Printable(name) + "\" in " + shownName +
                   " cannot be deciphered (changed, moved from another key, or made with another key file); it reads as its default");
    }
    entries.emplace(name, std::move(entry));
  }
  return true;
}

std::optional<EncryptedSettingsStore::Value> EncryptedSettingsStore::Decipher(const std::string& name,
                                                                              const nlohmann::json& stored) const {
  // Without a key every value counts as undecipherable, but Parse keeps its stored form.
  if (!hasKey || !stored.is_object()) return std::nullopt;
  const auto nonceIt = stored.find("nonce");
  const auto valueIt = stored.find("value");
  if (nonceIt == stored.end() || valueIt == stored.end() || !nonceIt->is_string() || !valueIt->is_string()) {
    return std::nullopt;
  }
  const auto& nonceHex = nonceIt->get_ref<const std::string&>();
  const auto& sealed64 = valueIt->get_ref<const std::string&>();
  // Nothing sealed is no value; libsodium must not be handed an empty buffer either.
  if (sealed64.empty()) return std::nullopt;

  unsigned char nonce[crypto_secretbox_NONCEBYTES];
  size_t nonceLen = 0;
  // With no end pointer given, sodium_hex2bin fails on any character that is not a hex digit. The
  // length check catches a nonce that is too short: 24 bytes need 48 digits.
  if (sodium_hex2bin(nonce, sizeof nonce, nonceHex.data(), nonceHex.size(), nullptr, &nonceLen, nullptr) != 0 ||
      nonceLen != sizeof nonce) {
    return std::nullopt;
  }
  // Base64 decodes to fewer bytes than it has characters, so the text's length is room enough.
  std::vector<unsigned char> sealed(sealed64.size());
  size_t sealedLen = 0;
  // At least 16 tag bytes and 10 header bytes are required, 26 in all. Without this minimum, the
  // sizes subtracted below could wrap around and the header could be read past the end of `plain`.
  if (sodium_base642bin(sealed.data(), sealed.size(), sealed64.data(), sealed64.size(), nullptr, &sealedLen,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      sealedLen < crypto_secretbox_MACBYTES + kHeaderBytes) {
    return std::nullopt;
  }
  std::vector<unsigned char> plain(sealedLen - crypto_secretbox_MACBYTES);
  // This fails if the key, the nonce or a single sealed byte differs, so nothing in `plain` is
  // looked at before it succeeds.
  if (crypto_secretbox_open_easy(plain.data(), sealed.data(), sealedLen, nonce, secret.data()) != 0) {
    return std::nullopt;
  }
  std::optional<Value> result;
  const bool nameMatches = plain.size() - kHeaderBytes == name.size() &&
                           std::memcmp(plain.data() + kHeaderBytes, name.data(), name.size()) == 0;
  const auto kind = static_cast<Kind>(plain[1]);
  if (plain[0] == kFormat && nameMatches && (kind == Kind::Int || kind == Kind::TimeSpan)) {
    result = Value{kind, GetNumber(plain.data() + 2)};
  }
  // Reached for accepted and refused plaintext alike, so neither stays behind in freed memory.
  sodium_memzero(plain.data(), plain.size());
  return result;
}

// Needs a loaded key, which Save checks before calling. Produces the layout that Decipher takes
// apart.
nlohmann::json EncryptedSettingsStore::Encipher(const std::string& name, const Value& value) const {
  std::vector<unsigned char> plain(kHeaderBytes + name.size());
  plain[0] = kFormat;
  plain[1] = static_cast<unsigned char>(value.kind);
  PutNumber(plain.data() + 2, value.number);
  std::memcpy(plain.data() + kHeaderBytes, name.data(), name.size());

  unsigned char nonce[crypto_secretbox_NONCEBYTES];
  // A nonce must not be used twice with the same key. At 24 bytes, random ones are long enough
  // that no counter has to be kept.
  randombytes_buf(nonce, sizeof nonce);
  std::vector<unsigned char> sealed(crypto_secretbox_MACBYTES + plain.size());
  crypto_secretbox_easy(sealed.data(), plain.data(), plain.size(), nonce, secret.data());
  sodium_memzero(plain.data(), plain.size());

  char nonceHex[sizeof nonce * 2 + 1];
  sodium_bin2hex(nonceHex, sizeof nonceHex, nonce, sizeof nonce);
  // The encoded length counts a terminating zero: 32 sealed bytes give 44 characters and a size of
  // 45. The resize below drops the zero from the string.
  std::string sealed64(sodium_base64_ENCODED_LEN(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(sealed64.data(), sealed64.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
  sealed64.resize(std::strlen(sealed64.c_str()));
  return nlohmann::json{{"nonce", nonceHex}, {"value", sealed64}};
}

// The pointer leads into `entries` and holds only until that entry is set, deleted or replaced.
const EncryptedSettingsStore::Value* EncryptedSettingsStore::Find(const std::string& key, Kind kind) const {
  const auto it = entries.find(key);
  if (it == entries.end() || !it->second.value || it->second.value->kind != kind) return nullptr;
  return &*it->second.value;
}

int EncryptedSettingsStore::GetInt(const std::string& key, int def) const {
  const Value* v = Find(key, Kind::Int);
  // The number is stored in 64 bits, so one outside the range of int gives the default instead of
  // being cut down.
  if (!v || v->number < std::numeric_limits<int>::min() || v->number > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(v->number);
}

TimeSpan EncryptedSettingsStore::GetTimeSpan(const std::string& key, TimeSpan def) const {
  const Value* v = Find(key, Kind::TimeSpan);
  return v ? TimeSpan::FromTicks(v->number) : def;
}

void EncryptedSettingsStore::SetInt(const std::string& key, int value) {
  // The null stored form marks the entry for enciphering by Save. It also replaces an old form
  // that could not be deciphered.
  entries[key] = Entry{Value{Kind::Int, value}, nullptr};
}

void EncryptedSettingsStore::SetTimeSpan(const std::string& key, TimeSpan value) {
  entries[key] = Entry{Value{Kind::TimeSpan, value.ticks}, nullptr};
}

bool EncryptedSettingsStore::HasKey(const std::string& key) const {
  const auto it = entries.find(key);
  return it != entries.end() && it->second.value.has_value();
}

void EncryptedSettingsStore::DeleteKey(const std::string& key) { entries.erase(key); }

void EncryptedSettingsStore::DeleteAll() { entries.clear(); }

bool EncryptedSettingsStore::Save(AtomicFile::Durability durability) {
  // LoadKey tries to read before it makes a key, so one that has appeared since Open is used. The
  // pending path is cleared even on failure, so later calls end in the refusal below until Open
  // runs again.
  if (!path.empty() && !hasKey && !pendingKeyPath.empty()) {
    const bool made = LoadKey(pendingKeyPath, true);
    pendingKeyPath.clear();
    if (!made) return false;
  }
  if (path.empty() || !hasKey) {
    Log::Error(std::string(kTag) + "not saved, the store has no usable file or key");
    return false;
  }
  nlohmann::json out = nlohmann::json::object();
  for (auto& [name, entry] : entries) {
    // The sealed form is kept in the entry, so an unchanged value is written with the same nonce
    // and text next time, even if this write fails. A value that could not be deciphered passes
    // through as it was read.
    if (entry.stored.is_null() && entry.value) entry.stored = Encipher(name, *entry.value);
    out[name] = entry.stored;
  }
  std::string error;
  // With `replace`, invalid UTF-8 does not make dump throw.
  if (!AtomicFile::Write(path, out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", &error,
                         durability)) {
    Log::Error(std::string(kTag) + "not saved: " + error);
    return false;
  }
  return true;
}

nlohmann::json EncryptedSettingsStore::ExportValues() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [name, entry] : entries) {
    // Undecipherable values are left out, since there is no number to give.
    if (!entry.value) continue;
    out[name] = {{entry.value->kind == Kind::Int ? "int" : "timeSpan", entry.value->number}};
  }
  return out;
}

bool EncryptedSettingsStore::ImportValues(const nlohmann::json& values) {
  if (!values.is_object()) return false;
  // Values are gathered here first and reach `entries` after the last one has passed, which keeps
  // a refused import from changing anything.
  std::map<std::string, Value> read;
  for (const auto& [name, value] : values.items()) {
    if (!value.is_object() || value.size() != 1) return false;
    const auto only = value.begin();
    const std::string& kindName = only.key();
    const nlohmann::json& number = only.value();
    // Numbers written with a fraction, such as 3.0, are refused. So is 9223372036854775808, one
    // more than a signed 64-bit number holds, which would turn negative in get<int64_t>.
    if (!number.is_number_integer() ||
        (number.is_number_unsigned() && number.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)))
      return false;
    // 2147483648 is refused as "int" but accepted as "timeSpan".
    if (kindName == "int" && number.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
        number.get<std::int64_t>() <= std::numeric_limits<int>::max())
      read[name] = Value{Kind::Int, number.get<std::int64_t>()};
    else if (kindName == "timeSpan")
      read[name] = Value{Kind::TimeSpan, number.get<std::int64_t>()};
    else
      return false;
  }
  // Names that are not in `values` keep their entries. The null stored form has Save seal the
  // imported values with this store's own key.
  for (const auto& [name, value] : read) entries[name] = Entry{value, nullptr};
  return true;
}

}  // namespace quorb::platform
