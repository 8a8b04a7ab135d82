#include <gtest/gtest.h>

#include "platform/log/Log.h"

// Tests keep stderr for failures: info lines would drown them.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  quorb::platform::Log::SetStderrLevel(quorb::platform::LogLevel::Error);
  return RUN_ALL_TESTS();
}
