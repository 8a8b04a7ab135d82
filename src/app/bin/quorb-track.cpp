// quorb-track: generates the points of a track (a spiral, or a spiral along a rounded square or
// triangle) and prints them as a level template's track entry, or writes them to a file.
//
//   quorb-track [--pattern spiral|square|triangle] [--radius N] [--radius-delta F]
//               [--x-offset F] [--y-offset F] [--z-offset F] [--x-scale F] [--y-scale F]
//               [--z-delta F] [--i-offset N] [--steps N] [--inverse] [--out FILE]
//
// The track's length goes to stderr as "Spline len: L".
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/spline/SplineCurve.h"
#include "platform/storage/AtomicFile.h"
#include "tools/LevelSplineGen.h"

namespace {

constexpr int kExitUsage = 2;

const char* kUsage =
    "usage: quorb-track [--pattern spiral|square|triangle] [--radius N] [--radius-delta F]\n"
    "                   [--x-offset F] [--y-offset F] [--z-offset F] [--x-scale F] [--y-scale F]\n"
    "                   [--z-delta F] [--i-offset N] [--steps N] [--inverse] [--out FILE]\n";

int Usage(const std::string& problem) {
  if (!problem.empty()) std::fprintf(stderr, "quorb-track: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

bool ParseFloat(const std::string& s, float* out) {
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  if (s.empty() || *end != '\0') return false;
  *out = v;
  return true;
}

bool ParseInt(const std::string& s, int* out) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < -100000 || v > 100000) return false;
  *out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  quorb::LevelSplineGenParameters p;
  std::string pattern = "spiral", out;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a == "--inverse") {
      p.inverseAngle = true;
      continue;
    }
    if (i + 1 >= args.size()) return Usage("missing value after " + a);
    const std::string& v = args[++i];
    bool ok = true;
    if (a == "--pattern") pattern = v;
    else if (a == "--out") out = v;
    else if (a == "--radius") ok = ParseInt(v, &p.spiralRadius);
    else if (a == "--radius-delta") ok = ParseFloat(v, &p.radiusDelta);
    else if (a == "--x-offset") ok = ParseFloat(v, &p.xOffset);
    else if (a == "--y-offset") ok = ParseFloat(v, &p.yOffset);
    else if (a == "--z-offset") ok = ParseFloat(v, &p.zOffset);
    else if (a == "--x-scale") ok = ParseFloat(v, &p.xScale);
    else if (a == "--y-scale") ok = ParseFloat(v, &p.yScale);
    else if (a == "--z-delta") ok = ParseFloat(v, &p.zDelta);
    else if (a == "--i-offset") ok = ParseInt(v, &p.iOffset);
    else if (a == "--steps") ok = ParseInt(v, &p.steps) && p.steps >= 1;
    else return Usage("unknown flag " + a);
    if (!ok) return Usage("bad value for " + a + ": " + v);
  }

  std::vector<quorb::platform::Vec3> points;
  if (pattern == "spiral") points = quorb::LevelSplineGen::Spiral(p);
  else if (pattern == "square") points = quorb::LevelSplineGen::FromPattern(p, quorb::LevelSplineGen::SquarePattern());
  else if (pattern == "triangle") points = quorb::LevelSplineGen::FromPattern(p, quorb::LevelSplineGen::TrianglePattern());
  else return Usage("unknown pattern " + pattern + " (spiral, square or triangle)");

  nlohmann::json entry;
  entry["points"] = nlohmann::json::array();
  // Four decimals are far below a ball's size and keep the file readable.
  auto tidy = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4 + 0.0; };
  for (const auto& q : points) entry["points"].push_back({tidy(q.x), tidy(q.y), tidy(q.z)});
  quorb::platform::SplineCurve curve;
  curve.Build(points);
  std::fprintf(stderr, "Spline len: %g\n", curve.length());

  const std::string text = entry.dump() + "\n";
  if (out.empty()) {
    std::fputs(text.c_str(), stdout);
    return 0;
  }
  std::string error;
  if (!quorb::platform::AtomicFile::Write(out, text, &error)) {
    std::fprintf(stderr, "quorb-track: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
