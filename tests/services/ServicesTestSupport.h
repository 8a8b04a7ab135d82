#pragma once
// Reading what the local service back-ends wrote: one JSON object per line, without the
// wall-clock stamp that differs from run to run.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorb::testing {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const std::string& path) {
  std::vector<nlohmann::ordered_json> records;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::ordered_json record = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(record.is_discarded()) << path << ": not JSON: " << line;
    if (record.is_object()) record.erase("time");
    records.push_back(std::move(record));
  }
  return records;
}

// The records as compact JSON texts, for comparisons with readable failures.
inline std::vector<std::string> ReadJsonLineTexts(const std::string& path) {
  std::vector<std::string> texts;
  for (const auto& record : ReadJsonLines(path)) texts.push_back(record.dump());
  return texts;
}

}  // namespace quorb::testing
