/*
 * Chooses the content folder once and serves JSON files from it. Init stores the folder in one
 * process-wide string, which the other calls join with relative paths, so it has to succeed before
 * anything is loaded. Loading a folder first lists and sorts its files, then reads them one by one
 * through the same reader that serves single files. Faults in single files come back as text,
 * while folder calls log them and carry on with what is left.
 */
#include "platform/app/Assets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/JsonText.h"
#include "platform/storage/RegularFile.h"

#ifndef QUORB_SOURCE_ASSETS_DIR
#error "QUORB_SOURCE_ASSETS_DIR must be defined by the build"
#endif

namespace quorb::platform {
namespace {

namespace fs = std::filesystem;

const char* const kTag = "[Assets] ";

std::string& Chosen() {
  // Made on first use, so it does not depend on the order in which static objects are initialised.
  static std::string path;
  return path;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  // The error_code form does not throw: a missing or unreachable path simply counts as no folder.
  return fs::is_directory(p, ec);
}

// Absolute, normalised, without a trailing slash: the folder stays right if the process later
// changes its working folder, and messages show where it really is.
std::string Tidy(const fs::path& p) {
  std::error_code ec;
  fs::path full = fs::absolute(p, ec);
  // Without a usable working folder the path cannot be made absolute; it is then tidied as given.
  if (ec) full = p;
  std::string s = full.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

fs::path ExecutableFolder(const std::string& executablePath) {
  // A bare name (found through PATH) says nothing about where the program lies.
  if (executablePath.find('/') != std::string::npos) return fs::path(executablePath).parent_path();
  std::error_code ec;
  // On Linux this link leads to the running program. If it cannot be read, the empty result makes
  // Init pass over the folder beside the executable.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// <0, 0 or >0; digit runs compare by value, leading zeros aside.
int NaturalCompare(const std::string& a, const std::string& b) {
  // Walks both names together, a digit run or a single byte at a time. For "lvl9" and "lvl10" the
  // letters match, then the runs have one and two digits, so "lvl9" comes first.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      while (i < a.size() && a[i] == '0') ++i;
      while (j < b.size() && b[j] == '0') ++j;
      size_t ei = i, ej = j;
      while (ei < a.size() && IsDigit(a[ei])) ++ei;
      while (ej < b.size() && IsDigit(b[ej])) ++ej;
      // With leading zeros gone, the longer run is the larger number. Comparing lengths avoids
      // converting to an integer, which a long run could overflow. A run of zeros has length 0
      // here, so "0" and "00" are equal.
      if (ei - i != ej - j) return ei - i < ej - j ? -1 : 1;
      // For runs of equal length, the order of the text is the order of the values.
      if (const int c = a.compare(i, ei - i, b, j, ej - j); c != 0) return c;
      i = ei;
      j = ej;
      continue;
    }
    // Compared as unsigned bytes, so UTF-8 letters sort after ASCII whether or not char is signed.
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]) ? -1 : 1;
    ++i;
    ++j;
  }
  // A name that ends first is the beginning of the other and sorts before it: "pop" before
  // "pop_1".
  const bool aDone = i == a.size(), bDone = j == b.size();
  return aDone == bDone ? 0 : (aDone ? -1 : 1);
}

}  // namespace

bool Assets::Init(const std::string& overrideDir, const std::string& executablePath, std::string* error) {
  if (!overrideDir.empty()) {
    // An explicit folder is binding: when it is wrong Init fails instead of quietly falling back
    // to another one. The stored choice changes only after a check has passed.
    if (!IsFolder(overrideDir)) {
      if (error) *error = "assets folder " + overrideDir + " does not exist or is not a folder";
      return false;
    }
    Chosen() = Tidy(overrideDir);
    return true;
  }
  const fs::path exeFolder = ExecutableFolder(executablePath);
  const fs::path beside = exeFolder.empty() ? fs::path() : exeFolder / "assets";
  if (!beside.empty() && IsFolder(beside)) {
    Chosen() = Tidy(beside);
    return true;
  }
  const fs::path source = QUORB_SOURCE_ASSETS_DIR;
  if (IsFolder(source)) {
    Chosen() = Tidy(source);
    return true;
  }
  // Names the folders that were tried; the one beside the executable is left out when its place
  // could not be found.
  if (error) {
    *error = "no assets folder: " + (beside.empty() ? std::string() : beside.string() + " and ") + source.string() +
             " do not exist (use --assets DIR)";
  }
  return false;
}

const std::string& Assets::Path() { return Chosen(); }

std::string Assets::File(const std::string& relative) { return Chosen() + "/" + relative; }

bool Assets::IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > MAX_NAME_LENGTH || name.front() == '.') return false;
  if (name.find("..") != std::string_view::npos) return false;
  // The cast matters where char is signed: bytes of UTF-8 letters would be negative there and be
  // refused as control characters.
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

bool Assets::NameLess(const std::string& a, const std::string& b) {
  // "a01" and "a1" tie here, and the plain comparison then puts "a01" first. Equal names give
  // false, as std::sort requires.
  const int c = NaturalCompare(a, b);
  return c != 0 ? c < 0 : a < b;  // "01" and "1" still get one fixed order
}

std::optional<nlohmann::json> Assets::ReadJson(const std::string& file, const std::string& shownName,
                                              std::size_t maxBytes, std::string* error) {
  std::string reason;
  const std::optional<std::string> text = RegularFile::Read(file, maxBytes, &reason);
  if (!text) {
    if (error) *error = shownName + ": cannot be read: " + reason;
    return std::nullopt;
  }
  std::optional<nlohmann::json> json = JsonText::Parse(*text, &reason);
  if (!json && error) *error = shownName + ": not valid JSON: " + reason;
  return json;
}

std::optional<nlohmann::json> Assets::LoadJson(const std::string& relativePath, std::string* error,
                                               std::size_t maxBytes) {
  // With an empty folder, File would give "/" + relativePath, a path from the root of the file
  // system.
  if (Chosen().empty()) {
    if (error) *error = relativePath + ": cannot be read: the assets folder is not set";
    return std::nullopt;
  }
  return ReadJson(File(relativePath), relativePath, maxBytes, error);
}

std::vector<JsonAsset> Assets::ListJsonFolder(const std::string& relativeFolder) {
  std::vector<JsonAsset> found;
  if (Chosen().empty()) {
    Log::Warning(std::string(kTag) + "cannot load " + relativeFolder + ": the assets folder is not set");
    return found;
  }
  const fs::path folder = File(relativeFolder);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    // A missing folder is an ordinary case and stays silent; other failures are logged.
    if (ec != std::errc::no_such_file_or_directory) {
      Log::Warning(std::string(kTag) + "cannot list " + relativeFolder + ": " + ec.message());
    }
    return found;
  }
  // When increment fails it sets `ec` and turns the iterator into the end, so the loop stops and
  // the check after it reports the reason.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string fileName = p.filename().string();
    // Hidden files (editor back-ups and locks) are not content, as a shell's *.json would agree.
    if (fileName.empty() || fileName[0] == '.' || p.extension() != ".json") continue;
    // A failed type check passes over this entry alone. Symbolic links are followed, so a link to
    // a regular file counts.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    found.push_back(JsonAsset{p.stem().string(), p.string(), nullptr});
    // A folder of content holds dozens of files; thousands mean something else was put there.
    if (found.size() > MAX_FOLDER_FILES) {
      // Checked after adding, so 10000 files are accepted and the next one discards the list.
      Log::Warning(std::string(kTag) + relativeFolder + " holds more than " + std::to_string(MAX_FOLDER_FILES) +
                   " files; none of it is read");
      found.clear();
      return found;
    }
  }
  if (ec) Log::Warning(std::string(kTag) + "listing " + relativeFolder + " stopped early: " + ec.message());
  // Directories are read in no particular order; sorting makes the result the same on every
  // machine. A listing that stopped early keeps what it had found.
  std::sort(found.begin(), found.end(), [](const JsonAsset& a, const JsonAsset& b) { return NameLess(a.name, b.name); });
  return found;
}

std::vector<JsonAsset> Assets::LoadJsonFolder(const std::string& relativeFolder, std::size_t maxBytes,
                                              LogLevel skipped) {
  std::vector<JsonAsset> found = ListJsonFolder(relativeFolder);
  std::vector<JsonAsset> assets;
  assets.reserve(found.size());
  for (JsonAsset& asset : found) {
    std::string error;
    // Read by full path but named relative to the assets folder in messages.
    std::optional<nlohmann::json> json =
        ReadJson(asset.path, relativeFolder + "/" + asset.name + ".json", maxBytes, &error);
    if (!json) {
      Log::Write(skipped, std::string(kTag) + "skipped " + error);
      continue;
    }
    asset.json = std::move(*json);
    // Moved in the order of the sorted list, so skipped files leave no gap and the order holds.
    assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace quorb::platform
