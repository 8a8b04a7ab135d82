/*
 * Runs a command-line tool that prints a saved-progress file as JSON, builds one from JSON, or
 * tests whether one loads. Results go to `out` and messages to `err`. The exit code is 0 on
 * success, 1 when a file cannot be read, parsed or written, and 2 when the arguments fit no
 * command.
 */
#include "progress/SaveTool.h"

#include <ostream>

#include "platform/storage/AtomicFile.h"
#include "progress/FileStorage.h"
#include "progress/GameProgressJson.h"
#include "progress/NrbfReader.h"
#include "progress/NrbfWriter.h"

namespace quorb {
namespace {

constexpr const char* kUsage =
    "usage: quorb-save read FILE                print a saved-progress file as JSON\n"
    "       quorb-save write JSONFILE OUTFILE   write a saved-progress file from JSON\n"
    "       quorb-save check FILE               exit 0 if the file loads, else 1 with the reason\n";

std::optional<GameProgressData> Load(const std::string& path, std::ostream& err) {
  std::string error;
  const std::optional<std::string> bytes =
      platform::AtomicFile::Read(path, &error, static_cast<std::size_t>(FileStorage::MAX_FILE_BYTES));
  if (!bytes) {
    err << "quorb-save: " << error << "\n";
    return std::nullopt;
  }
  // The reader sees only bytes, so the path is put in front of its message here.
  std::optional<GameProgressData> record = NrbfReader::Read(*bytes, &error);
  if (!record) err << "quorb-save: " << path << ": " << error << "\n";
  return record;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
    out << kUsage;
    return 0;
  }
  // Without arguments the command stays empty, matches no branch and falls through to the usage
  // text with code 2.
  const std::string command = args.empty() ? "" : args[0];
  if ((command == "read" || command == "check") && args.size() == 2) {
    const std::optional<GameProgressData> record = Load(args[1], err);
    if (!record) return 1;
    // A successful check prints nothing; only its exit code tells.
    if (command == "read") out << GameProgressJson::ToJson(*record);
    return 0;
  }
  if (command == "write" && args.size() == 3) {
    std::string error;
    const std::optional<std::string> text = platform::AtomicFile::Read(args[1], &error, GameProgressJson::MAX_TEXT_BYTES);
    if (!text) {
      err << "quorb-save: " << error << "\n";
      return 1;
    }
    const std::optional<GameProgressData> record = GameProgressJson::FromJson(*text, &error);
    if (!record) {
      err << "quorb-save: " << args[1] << ": " << error << "\n";
      return 1;
    }
    // Reached only after the JSON has parsed, so bad input leaves OUTFILE untouched.
    if (!platform::AtomicFile::Write(args[2], NrbfWriter::Write(*record), &error)) {
      err << "quorb-save: " << error << "\n";
      return 1;
    }
    return 0;
  }
  err << kUsage;
  return 2;
}

}  // namespace quorb
