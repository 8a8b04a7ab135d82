/*
 * Finds problems that show only when a level's record, its track layout and the ball table are
 * seen together. A LevelShape is the common input: ShapeOf reads it from parsed template data,
 * Probe gets it by running a registered factory and inspecting the objects it built. Check then
 * compares that shape with the number of balls the level plays and with the table's rows, and
 * returns one message per problem, so an empty list means the level passed. Nothing here keeps
 * state between calls.
 */
#include "core/LevelValidator.h"

#include <algorithm>

#include "core/DelayedSplineFollower.h"
#include "core/LevelTemplate.h"
#include "core/SplinesComputerSetter.h"
#include "levels/ContentReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/spline/TrackSpline.h"

namespace quorb {

namespace {

// Keeps the list free of duplicates and in the order colours were first seen. The linear search is
// enough for a handful of colours.
void AddColor(std::vector<BallColor>& colors, BallColor c) {
  if (std::find(colors.begin(), colors.end(), c) == colors.end()) colors.push_back(c);
}

// "Yellow", "Yellow and Magenta", "Green, Yellow and Magenta"
std::string ColorList(const std::vector<BallColor>& colors) {
  std::string out;
  for (size_t i = 0; i < colors.size(); ++i) {
    // The separator goes before each name but the first. With three names, i = 1 adds ", " and i =
    // 2, the last, adds " and ". An empty list gives an empty string.
    if (i > 0) out += i + 1 == colors.size() ? " and " : ", ";
    out += BallColorName(colors[i]);
  }
  return out;
}

// A reader made just for this message turns the file, field and reason into one line, so the
// wording comes from ContentReader.
std::string Problem(std::string_view file, std::string_view field, const std::string& reason) {
  ContentReader in{std::string(file)};
  in.Fail(field, reason);
  return in.error();
}

}  // namespace

// Tracks with the colour lists [], [Red, Blue] and [Blue] give tracks = 3, drawsLevelColors = true
// and ownColors = Red, Blue.
LevelShape LevelValidator::ShapeOf(const LevelTemplate& levelTemplate) {
  LevelShape shape;
  shape.tracks = static_cast<int>(levelTemplate.tracks.size());
  for (const LevelTemplate::TrackData& track : levelTemplate.tracks) {
    if (track.colors.empty()) shape.drawsLevelColors = true;
    for (BallColor c : track.colors) AddColor(shape.ownColors, c);
  }
  return shape;
}

std::optional<LevelShape> LevelValidator::Probe(const platform::TemplateRegistry& templates, std::string_view name) {
  const platform::TemplateRegistry::Factory* factory = templates.Get(name);
  if (!factory) return std::nullopt;
  platform::GameObject* probe = platform::GameObject::Create("LevelShapeProbe");
  // Must come before the factory runs, so that what it builds starts under an inactive root.
  probe->SetActive(false);
  (*factory)(*probe);
  // The tracks as the track set-up counts them: every spline but the intro runner's path.
  std::vector<platform::TrackSpline*> tracks;
  probe->GetComponentsInChildren(tracks, true);
  std::vector<DelayedSplineFollower*> runners;
  probe->GetComponentsInChildren(runners, true);
  // A runner without a path removes nothing from the track list.
  for (DelayedSplineFollower* runner : runners)
    if (platform::TrackSpline* path = runner->path()) std::erase(tracks, path);
  LevelShape shape;
  shape.tracks = static_cast<int>(tracks.size());
  const auto* setter = probe->GetComponent<SplinesComputerSetter>();
  for (platform::TrackSpline* track : tracks) {
    // Stays null when the root has no setter or no entry names this track. If several entries name
    // it, the last one wins, as the loop does not stop at a match.
    const SplineSettings* own = nullptr;
    if (setter)
      for (const SplineSettings& s : setter->splineSettings)
        if (s.Computer.Get() == track) own = &s;
    // No settings and an empty colour list mean the same: the track takes the level's colours.
    if (!own || own->AvaliableColors.empty()) shape.drawsLevelColors = true;
    if (own)
      for (BallColor c : own->AvaliableColors) AddColor(shape.ownColors, c);
  }
  // The tracks, the setter and its settings belong to the probe, so this has to follow their last
  // use. The shape holds only copied values and outlives it.
  platform::GameObject::Destroy(probe);
  return shape;
}

int LevelValidator::BallsPlayed(const LevelConfig& level, int number) {
  return number >= SplinesComputerSetter::TEMPLATE_VALUES_FROM_LEVEL ? SplinesComputerSetter::BALLS_FROM_LEVEL_TWENTY
                                                                      : level.ballCount;
}

std::vector<std::string> LevelValidator::Check(const LevelConfig& level, int number, std::string_view recordFile,
                                               const LevelShape& shape, const BallColoredComponentsList& table,
                                               std::string_view tableFile) {
  std::vector<std::string> problems;
  const int balls = BallsPlayed(level, number);
  // Equality fails too: 3 balls on 3 tracks are all final balls, while 4 balls pass.
  if (balls <= shape.tracks)
    problems.push_back(Problem(recordFile, "ballCount",
                               std::to_string(balls) + (balls == 1 ? " ball on " : " balls on ") +
                                   std::to_string(shape.tracks) + (shape.tracks == 1 ? " track" : " tracks") +
                                   ": every track ends with its final ball, so the level would be won without "
                                   "a shot (it needs at least " +
                                   std::to_string(shape.tracks + 1) + ")"));

  // The colours a ball may take: a track of the level's colours may draw any of the five.
  std::vector<BallColor> drawn = shape.ownColors;
  if (shape.drawsLevelColors)
    for (BallColor c : BALL_COLORS) AddColor(drawn, c);
  // Puts the names in the message in enum order, whatever the order of the tracks.
  std::sort(drawn.begin(), drawn.end());
  std::vector<BallColor> missing;
  bool finalLook = false;
  for (BallColor c : drawn) {
    // A row with an empty template does not count, so its colour is reported as missing.
    const bool found = std::any_of(table.ballColoredComponents.begin(), table.ballColoredComponents.end(),
                                   [c](const BallColoredComponents& row) {
                                     return row.ballType == BallType::Common && row.ballColor == c &&
                                            !row.ballVisualTemplate.Template.empty();
                                   });
    if (!found) missing.push_back(c);
  }
  // One Final row with a template is enough, whatever its colour.
  for (const BallColoredComponents& row : table.ballColoredComponents)
    finalLook = finalLook || (row.ballType == BallType::Final && !row.ballVisualTemplate.Template.empty());
  // All missing colours share one message, filed under the table since the rows belong there.
  if (!missing.empty())
    problems.push_back(Problem(tableFile, "ballColoredComponents",
                               "no Common row with a ballVisualTemplate for " + ColorList(missing) + ", which " +
                                   std::string(recordFile) + " may draw: its balls would have no colour"));
  if (!finalLook)
    problems.push_back(Problem(tableFile, "ballColoredComponents",
                               "no Final row with a ballVisualTemplate: the ball that ends each track of " +
                                   std::string(recordFile) + " would have no look"));
  return problems;
}

}  // namespace quorb
