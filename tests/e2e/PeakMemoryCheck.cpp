// Runs a command twice, once with `--frames SHORT` and once with `--frames LONG` appended, and
// fails unless the long run's peak resident memory is within PERCENT of the short one's: a loop
// whose memory grows with its frames shows it here.
//
//   peak-memory-check PERCENT SHORT LONG command args...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The peak resident set of one run in KiB, or -1 when it could not run or did not succeed.
long PeakKib(std::vector<std::string> args, const char* frames) {
  args.push_back("--frames");
  args.push_back(frames);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::execv(argv[0], argv.data());
    std::perror(argv[0]);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "the run with --frames %s failed (status %d)\n", frames, status);
    return -1;
  }
  return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s PERCENT SHORT LONG command args...\n", argv[0]);
    return 2;
  }
  const double percent = std::atof(argv[1]);
  const std::vector<std::string> command(argv + 4, argv + argc);
  const long shortPeak = PeakKib(command, argv[2]);
  const long longPeak = PeakKib(command, argv[3]);
  if (shortPeak <= 0 || longPeak <= 0) return 1;
  const double growth = 100.0 * static_cast<double>(longPeak - shortPeak) / static_cast<double>(shortPeak);
  std::printf("peak %ld KiB at %s frames, %ld KiB at %s frames (%+.1f %%)\n", shortPeak, argv[2], longPeak, argv[3],
              growth);
  return growth <= percent ? 0 : 1;
}
