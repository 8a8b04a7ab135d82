/*
 * Turns a level's JSON into checked data, and that data into a tree of scene objects. Load fetches
 * the file and hands it to FromJson, where the Read helpers fill one LevelTemplate through a
 * shared ContentReader; a failure recorded there stops the loops and drops the whole template.
 * Register then puts a copy behind a factory, and Build runs on that copy each time the factory is
 * called. Build checks nothing again, so a limit it relies on has to be enforced while reading.
 * Templates a level names must be registered before it is read, because names are looked up then.
 */
#include "core/LevelTemplate.h"

#include "core/LevelBonusBalls.h"
#include "core/SpecialBallsPlacement.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "levels/ContentReader.h"
#include "core/DelayedSplineFollower.h"
#include "core/MagnetEffect.h"
#include "core/SplineComponentsInstantiating.h"
#include "core/SplinesComputerSetter.h"
#include "core/TubeMover.h"
#include "platform/app/Assets.h"
#include "platform/math/Quat.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/PathFollower.h"
#include "platform/spline/SplineCurve.h"
#include "platform/spline/TrackSpline.h"
#include "platform/spline/TubeMesh.h"

namespace quorb {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr int kMinTrackPoints = 2;
using LT = LevelTemplate;
constexpr double kLevelStartDelay = 2.0;  // seconds from the load to LevelStarting
constexpr double kArrivalMargin = 0.05;   // seconds: three frames
constexpr float kRunnerScale = 0.8f;           // world units across
constexpr float kRunnerLightIntensity = 2.0f;
constexpr float kRunnerLightRange = 6.0f;      // world units
const platform::Color kRunnerColor{1.0f, 0.85f, 0.4f, 1.0f};

// The points of a track or of the runner's path, and the length of the curve through them: a
// path that does not get anywhere holds a chain (or the runner) in place for ever.
void ReadPoints(ContentReader& in, const nlohmann::json& object, const std::string& path,
                std::vector<Vec3>* out) {
  const std::string field = ContentReader::Member(path, "points");
  const nlohmann::json* points = in.List(object, path, "points", LT::MAX_TRACK_POINTS, true);
  if (!points) return;
  out->reserve(points->size());
  for (size_t i = 0; in.ok() && i < points->size(); ++i) {
    Vec3 p;
    // A bad point fails the reader, which ends the loop; the count test below is then skipped, so
    // the message stays about that point and not about too few points.
    if (in.ReadVec3((*points)[i], ContentReader::Index(field, i), &p, LT::MAX_COORDINATE)) out->push_back(p);
  }
  if (in.ok() && static_cast<int>(out->size()) < kMinTrackPoints) {
    in.Fail(field, "a track needs at least two points (it has " + std::to_string(out->size()) + ")");
    return;
  }
  if (!in.ok()) return;
  // The curve passes through every point, so it is at least as long as the straight lines
  // between them: only a path whose lines are short needs the curve measured (every level is
  // read at start, and measuring each track was most of that).
  constexpr double kSurelyLongEnough = LT::MIN_TRACK_LENGTH * 1.001;  // clear of rounding
  // A sum within the 0.1 percent margin above the minimum still goes on to the exact measurement,
  // so rounding in this sum cannot let a short path through.
  double lines = 0;
  for (size_t i = 1; i < out->size(); ++i) lines += ((*out)[i] - (*out)[i - 1]).Magnitude();
  if (lines >= kSurelyLongEnough) return;
  platform::SplineCurve curve;
  curve.Build(*out);
  // Written as a negated comparison so that a length that is not a number fails too.
  if (!(curve.length() >= LT::MIN_TRACK_LENGTH))
    in.Fail(field, "the path through them is " + ContentReader::Number(curve.length()) +
                       " units long, less than the " + ContentReader::Number(LT::MIN_TRACK_LENGTH) + " it needs");
}

void ReadNames(ContentReader& in, const nlohmann::json& object, const std::string& path, std::string_view key,
               std::vector<std::string>* out) {
  // When List gives nothing, the names the caller put in beforehand stay. A given list replaces
  // them as a whole, so an empty one leaves no names at all.
  const nlohmann::json* names = in.List(object, path, key, LT::MAX_DECORATIONS);
  if (!names) return;
  const std::string field = ContentReader::Member(path, key);
  out->clear();
  for (size_t i = 0; in.ok() && i < names->size(); ++i) {
    std::string name;
    if (in.ReadName((*names)[i], ContentReader::Index(field, i), &name)) out->push_back(std::move(name));
  }
}

void RequireTemplate(ContentReader& in, const platform::TemplateRegistry& templates, const std::string& field,
                     const std::string& name) {
  // An empty name passes here; the readers of chests and special balls, which cannot do without a
  // name, test for that first.
  if (in.ok() && !name.empty() && !templates.Has(name)) in.Fail(field, "unknown template '" + name + "'");
}

void ReadTrack(ContentReader& in, const nlohmann::json& t, const std::string& path,
               const platform::TemplateRegistry& templates, LevelTemplate::TrackData* track) {
  if (!in.RequireObject(t, path)) return;
  in.RejectUnknown(t, path,
                   {"points", "position", "colors", "decorations", "splineStart", "splineEnd",
                    "showSplineStartObject", "showSplineEndObject"});
  ReadPoints(in, t, path, &track->points);
  in.Vec3(t, path, "position", &track->position, false, LT::MAX_COORDINATE);
  if (const nlohmann::json* it = in.List(t, path, "colors", LT::MAX_TRACK_COLORS, false, 1)) {
    const std::string field = ContentReader::Member(path, "colors");
    for (size_t i = 0; in.ok() && i < it->size(); ++i) {
      const auto& c = (*it)[i];
      // The type is tested first because get throws on a value that is not a string; this way a
      // number in the list ends as an ordinary content error.
      std::optional<BallColor> color = c.is_string() ? ParseBallColor(c.get<std::string>()) : std::nullopt;
      if (!color)
        in.Fail(ContentReader::Index(field, i), "must be Red, Green, Blue, Yellow or Magenta");
      else
        track->colors.push_back(*color);
    }
  }
  // The defaults go in before the fields are read, so a key that is left out keeps them. The
  // template checks come after both, so a default name that is not registered fails as well.
  track->decorations = LevelTemplate::DefaultDecorations();
  track->splineStart = LevelTemplate::DEFAULT_SPLINE_START;
  track->splineEnd = LevelTemplate::DEFAULT_SPLINE_END;
  ReadNames(in, t, path, "decorations", &track->decorations);
  in.Name(t, path, "splineStart", &track->splineStart);
  in.Name(t, path, "splineEnd", &track->splineEnd);
  in.Bool(t, path, "showSplineStartObject", &track->showSplineStartObject);
  in.Bool(t, path, "showSplineEndObject", &track->showSplineEndObject);

  const std::string decorations = ContentReader::Member(path, "decorations");
  for (size_t i = 0; i < track->decorations.size(); ++i)
    RequireTemplate(in, templates, ContentReader::Index(decorations, i), track->decorations[i]);
  // A piece that is switched off may name an unknown template: its name is checked only when its
  // show flag is set.
  if (track->showSplineStartObject)
    RequireTemplate(in, templates, ContentReader::Member(path, "splineStart"), track->splineStart);
  if (track->showSplineEndObject)
    RequireTemplate(in, templates, ContentReader::Member(path, "splineEnd"), track->splineEnd);
  // Closing a gap shows the track's magnet tube; a track without one could not be played.
  if (in.ok()) {
    // Each lookup builds a probe object, so the || stops them at the first carrier, and the
    // in.ok() test keeps them from running on names that are unknown. One carrier among the
    // decorations is enough.
    bool magnet = false;
    for (const std::string& d : track->decorations) magnet = magnet || LevelTemplate::CarriesMagnetEffect(templates, d);
    if (!magnet) in.Fail(decorations, "no decoration carries a magnet effect");
  }
}

void ReadRunner(ContentReader& in, const nlohmann::json& content, LevelTemplate::RunnerData* runner) {
  auto it = content.find("introRunner");
  if (!in.ok()) return;
  if (it == content.end()) {
    in.Fail("introRunner", "missing: a level needs its intro runner to start play");
    return;
  }
  if (!in.RequireObject(*it, "introRunner")) return;
  in.RejectUnknown(*it, "introRunner", {"delay", "speed", "points"});
  in.Float(*it, "introRunner", "delay", &runner->delay, false, 0.0f, LT::MAX_RUNNER_DELAY);
  in.Float(*it, "introRunner", "speed", &runner->speed, false, LT::MIN_RUNNER_SPEED, LT::MAX_RUNNER_SPEED);
  ReadPoints(in, *it, "introRunner", &runner->points);
  if (!in.ok()) return;
  // Play begins when the runner arrives; arriving before the level has started would leave the
  // level waiting in LevelStarting with no runner left to start it.
  platform::SplineCurve path;
  path.Build(runner->points);
  // For example, a delay of 1 s and a path of 15 units at speed 10 arrive after 1 + 1.5 = 2.5 s,
  // which is past the 2.05 s needed; a path of 9 units arrives after 1.9 s and is refused.
  const double arrival = runner->delay + path.length() / runner->speed;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", arrival);
  if (arrival <= kLevelStartDelay + kArrivalMargin)
    in.Fail("introRunner", std::string("the runner arrives ") + seconds +
                               " s after loading, before the level starts (" +
                               std::to_string(kLevelStartDelay).substr(0, 3) + " s): make it slower or later");
  else if (arrival > LT::MAX_RUNNER_ARRIVAL)
    in.Fail("introRunner", std::string("the runner arrives ") + seconds + " s after loading, later than the " +
                               ContentReader::Number(LT::MAX_RUNNER_ARRIVAL) + " s a level may wait: make it faster");
}

void ReadChests(ContentReader& in, const nlohmann::json& content, const platform::TemplateRegistry& templates,
                std::vector<LevelTemplate::ChestData>* out) {
  auto it = content.find("chests");
  if (!in.ok() || it == content.end()) return;
  if (!it->is_array() || it->size() > static_cast<size_t>(LevelTemplate::MAX_CHESTS)) {
    in.Fail("chests", "must be a list of at most " + std::to_string(LevelTemplate::MAX_CHESTS) + " chests");
    return;
  }
  for (size_t i = 0; in.ok() && i < it->size(); ++i) {
    const std::string path = ContentReader::Index("chests", i);
    if (!in.RequireObject((*it)[i], path)) return;
    in.RejectUnknown((*it)[i], path, {"template", "position"});
    LevelTemplate::ChestData chest;
    in.String((*it)[i], path, "template", &chest.templateName, true);
    in.Vec3((*it)[i], path, "position", &chest.position, true);
    const std::string field = ContentReader::Member(path, "template");
    if (in.ok() && chest.templateName.empty()) in.Fail(field, "must be a template name");
    RequireTemplate(in, templates, field, chest.templateName);
    out->push_back(std::move(chest));
  }
}

// The names of level-stock bonuses, each at most once.
void ReadBonusBalls(ContentReader& in, const nlohmann::json& content, std::optional<std::vector<BonusType>>* out) {
  // No name may come twice, so a list longer than LEVEL_BONUS_TYPES could not be valid.
  const nlohmann::json* list = in.List(content, "", "bonusBalls", LEVEL_BONUS_TYPES.size());
  // Without the key, out keeps no value and Build adds no LevelBonusBalls, so the level holds no
  // bonus back. An empty list does reach the end and is stored as a list of none, which frees
  // nothing.
  if (!list) return;
  std::vector<BonusType> kinds;
  for (size_t i = 0; in.ok() && i < list->size(); ++i) {
    const std::string path = ContentReader::Index("bonusBalls", i);
    const nlohmann::json& entry = (*list)[i];
    const std::optional<BonusType> kind = entry.is_string() ? ParseBonusType(entry.get<std::string>()) : std::nullopt;
    // A known bonus name is not enough: the kind must be in LEVEL_BONUS_TYPES too. The !kind test
    // comes first because *kind on an empty optional is undefined.
    if (!kind || std::find(LEVEL_BONUS_TYPES.begin(), LEVEL_BONUS_TYPES.end(), *kind) == LEVEL_BONUS_TYPES.end()) {
      in.Fail(path, "must be a bonus that bonus balls free: ColorBomb, Bomb or TimePause");
      return;
    }
    if (std::find(kinds.begin(), kinds.end(), *kind) != kinds.end()) {
      in.Fail(path, "names " + std::string(BonusTypeName(*kind)) + " twice");
      return;
    }
    kinds.push_back(*kind);
  }
  *out = std::move(kinds);
}

void ReadSpecialBalls(ContentReader& in, const nlohmann::json& content, const platform::TemplateRegistry& templates,
                      std::vector<LevelTemplate::SpecialBallsData>* out) {
  const nlohmann::json* list = in.List(content, "", "specialBalls", LevelTemplate::MAX_SPECIAL_CONTROLLERS);
  if (!list) return;
  for (size_t i = 0; in.ok() && i < list->size(); ++i) {
    const std::string path = ContentReader::Index("specialBalls", i);
    const nlohmann::json& entry = (*list)[i];
    if (!in.RequireObject(entry, path)) return;
    in.RejectUnknown(entry, path, {"controller", "parts", "totalCount"});
    LevelTemplate::SpecialBallsData data;
    in.Name(entry, path, "controller", &data.controller, true);
    const std::string field = ContentReader::Member(path, "controller");
    if (in.ok() && data.controller.empty()) in.Fail(field, "must be a special-ball controller template");
    RequireTemplate(in, templates, field, data.controller);
    // A count that is left out stays an empty optional, which is not the same as a given 0, so the
    // key is looked for before a number is read.
    if (entry.contains("parts")) {
      int parts = 0;
      in.Int(entry, path, "parts", &parts, true, 0, LevelTemplate::MAX_SPECIAL_PARTS);
      data.parts = parts;
    }
    if (entry.contains("totalCount")) {
      int total = 0;
      in.Int(entry, path, "totalCount", &total, true, 0, LevelTemplate::MAX_SPECIAL_PARTS * LevelTemplate::MAX_SPECIAL_RUN);
      // With runs of up to 5, 3 parts take 3 to 15 balls: 2 would leave a part empty and 16 is one
      // too many. The check below needs both counts and skips 0 parts, so one count alone passes.
      data.totalCount = total;
    }
    // Runs of one to five balls each: a count the runs cannot hold would silently make none.
    if (in.ok() && data.parts && data.totalCount && *data.parts > 0 &&
        (*data.totalCount < *data.parts || *data.totalCount > *data.parts * LevelTemplate::MAX_SPECIAL_RUN))
      in.Fail(ContentReader::Member(path, "totalCount"),
              std::to_string(*data.totalCount) + " balls do not split into " + std::to_string(*data.parts) +
                  " runs of 1 to " + std::to_string(LevelTemplate::MAX_SPECIAL_RUN));
    out->push_back(std::move(data));
  }
}

void ReadTubeMover(ContentReader& in, const nlohmann::json& content, LevelTemplate::TubeMoverData* mover) {
  auto it = content.find("tubeMover");
  if (!in.ok()) return;
  if (it == content.end()) {
    in.Fail("tubeMover", "missing: an obstacle is a moving tube segment");
    return;
  }
  if (!in.RequireObject(*it, "tubeMover")) return;
  const char* p = "tubeMover";
  in.RejectUnknown(*it, p, {"speed", "from", "to", "length", "startFromEnd", "radius", "color"});
  in.Float(*it, p, "speed", &mover->speed, false, -LT::MAX_TUBE_SPEED, LT::MAX_TUBE_SPEED);
  in.Float(*it, p, "from", &mover->from, false, 0.0f, 1.0f);
  in.Float(*it, p, "to", &mover->to, false, 0.0f, 1.0f);
  in.Float(*it, p, "length", &mover->length, false, 0.0f, 1.0f);
  in.Bool(*it, p, "startFromEnd", &mover->startFromEnd);
  in.Float(*it, p, "radius", &mover->radius, false, 0.0f, LT::MAX_TUBE_RADIUS);
  // Seeded from the default colour, so a missing key leaves it as it was. Three parts are read;
  // alpha is set to 1 either way.
  Vec3 c{mover->color.r, mover->color.g, mover->color.b};
  in.Color(*it, p, "color", &c);
  mover->color = {c.x, c.y, c.z, 1};
  // With from 0.2 and to 0.6, a length of 0.3 starts at 0.3 at the latest and fits, while 0.5
  // would have to start at 0.1. As a length that was read is at least 0, this also refuses a to
  // that lies before from.
  if (in.ok() && mover->to - mover->length < mover->from)
    in.Fail("tubeMover.length", "the segment does not fit between from and to");
}

}  // namespace

// The list is made on the first call and shared after that; callers get a const reference and copy
// it if they want to change it, as ReadTrack does.
const std::vector<std::string>& LevelTemplate::DefaultDecorations() {
  static const std::vector<std::string> kDefault{"TrackTube", "MagnetTube"};
  return kDefault;
}

// Load also passes this path on as the file name for content errors, so the messages name the file
// that was read.
std::string LevelTemplate::RelativePath(std::string_view templateName) {
  return "level_templates/" + std::string(templateName) + ".json";
}

// The registry hands out factories, not objects, so the answer comes from building the template
// once and searching the result. An unknown name gives false.
bool LevelTemplate::CarriesMagnetEffect(const platform::TemplateRegistry& templates, std::string_view templateName) {
  const platform::TemplateRegistry::Factory* factory = templates.Get(templateName);
  if (!factory) return false;
  // Built under an inactive root, nothing of it wakes up; it is only looked at.
  GameObject* probe = GameObject::Create("probe");
  probe->SetActive(false);
  (*factory)(*probe);
  // Kept as a bool, so that nothing points into the probe once it is destroyed.
  const bool found = probe->GetComponentInChildren<MagnetEffect>(true) != nullptr;
  GameObject::Destroy(probe);
  return found;
}

std::optional<LevelTemplate> LevelTemplate::FromJson(const nlohmann::json& content, std::string_view templateName,
                                                     std::string_view file,
                                                     const platform::TemplateRegistry& templates,
                                                     std::string* error) {
  ContentReader in{std::string(file)};
  LevelTemplate lt;
  lt.name = std::string(templateName);
  if (in.RequireObject(content, "")) {
    in.RejectUnknown(content, "", {"kind", "setter", "tracks", "spawnPositions", "introRunner", "tubeMover", "chests",
                                       "specialBalls", "bonusBalls"});
    std::string kind = "level";
    in.String(content, "", "kind", &kind);
    if (in.ok() && kind == "obstacle")
      lt.kind = Kind::Obstacle;
    else if (in.ok() && kind != "level")
      in.Fail("kind", "must be level or obstacle");
  }
  // An obstacle is read from its tubeMover alone; the level sections are neither required nor
  // looked at for it, and a level's tubeMover is likewise passed over.
  if (in.ok() && lt.kind == Kind::Obstacle) {
    ReadTubeMover(in, content, &lt.tubeMover);
  } else if (in.ok()) {
    // The setter is optional, and each key in it too: what is left out keeps the value the
    // LevelTemplate was made with.
    if (auto s = content.find("setter"); s != content.end() && in.RequireObject(*s, "setter")) {
      in.RejectUnknown(*s, "setter", {"startLineLengthMultiplier", "levelSpeed", "starsScoresMultiplier"});
      in.Float(*s, "setter", "startLineLengthMultiplier", &lt.startLineLengthMultiplier, false, 0.0f,
               MAX_START_LINE_MULTIPLIER);
      // A level speed of 0 would hold every chain at its start for ever.
      in.Float(*s, "setter", "levelSpeed", &lt.levelSpeed, false, MIN_LEVEL_SPEED, MAX_LEVEL_SPEED);
      // The star thresholds are divided by it.
      in.Float(*s, "setter", "starsScoresMultiplier", &lt.starsScoresMultiplier, false, MIN_STARS_MULTIPLIER,
               MAX_STARS_MULTIPLIER);
    }
    auto tracks = content.find("tracks");
    if (in.ok() && (tracks == content.end() || !tracks->is_array() || tracks->empty()))
      in.Fail("tracks", "a level needs at least one track");
    else if (in.ok() && tracks->size() > static_cast<size_t>(MAX_TRACKS))
      in.Fail("tracks", "has " + std::to_string(tracks->size()) + " tracks, more than the " +
                            std::to_string(MAX_TRACKS) + " allowed");
    // tracks may be the end iterator here; the check above has then failed the reader, and in.ok()
    // stands first so that tracks->size() is not reached.
    for (size_t i = 0; in.ok() && i < tracks->size(); ++i) {
      TrackData track;
      ReadTrack(in, (*tracks)[i], ContentReader::Index("tracks", i), templates, &track);
      lt.tracks.push_back(std::move(track));
    }
    if (const nlohmann::json* sp = in.List(content, "", "spawnPositions", MAX_SPAWN_POSITIONS)) {
      for (size_t i = 0; in.ok() && i < sp->size(); ++i) {
        const std::string path = ContentReader::Index("spawnPositions", i);
        if (!in.RequireObject((*sp)[i], path)) break;
        in.RejectUnknown((*sp)[i], path, {"spawnObject", "position"});
        SpawnData spawn;
        std::string what = "Player";
        in.String((*sp)[i], path, "spawnObject", &what);
        if (what == "Item")
          spawn.spawnObject = SpawnObject::Item;
        else if (what != "Player")
          in.Fail(ContentReader::Member(path, "spawnObject"), "must be Player or Item");
        in.Vec3((*sp)[i], path, "position", &spawn.position, true, MAX_COORDINATE);
        lt.spawnPositions.push_back(spawn);
      }
    }
    ReadRunner(in, content, &lt.introRunner);
    ReadChests(in, content, templates, &lt.chests);
    ReadSpecialBalls(in, content, templates, &lt.specialBalls);
    ReadBonusBalls(in, content, &lt.bonusBalls);
  }
  // The one exit for content errors, whichever section found them. error may be null when the
  // caller wants no reason, and lt, perhaps half filled, is thrown away.
  if (!in.ok()) {
    if (error) *error = in.error();
    return std::nullopt;
  }
  return lt;
}

// Reads and checks, but registers nothing: that takes a call to Register on the result. When no
// value is returned, error holds either why the file did not load or what is wrong in it.
std::optional<LevelTemplate> LevelTemplate::Load(std::string_view templateName,
                                                 const platform::TemplateRegistry& templates, std::string* error) {
  const std::string path = RelativePath(templateName);
  std::string why;
  auto content = platform::Assets::LoadJson(path, &why);
  if (!content) {
    if (error) *error = why;
    return std::nullopt;
  }
  return FromJson(*content, templateName, path, templates, error);
}

void LevelTemplate::Register(platform::TemplateRegistry& templates) const {
  // The factory can outlive this object, so it holds its own copy; a shared pointer lets copies of
  // the factory use the same one. Changes made to this template later do not reach what was
  // registered.
  auto data = std::make_shared<const LevelTemplate>(*this);
  templates.Register(name, [data](GameObject& root) { data->Build(root); });
}

void LevelTemplate::Build(GameObject& root) const {
  // An obstacle is finished inside this block and returns, so nothing of a level, such as the
  // setter or the runner, is added to it.
  if (kind == Kind::Obstacle) {
    auto* tube = root.AddComponent<platform::TubeMesh>();
    tube->radius = tubeMover.radius;
    tube->color = tubeMover.color;
    tube->changesOften = true;
    auto* mover = root.AddComponent<TubeMover>();
    mover->speed = tubeMover.speed;
    mover->from = tubeMover.from;
    mover->to = tubeMover.to;
    mover->length = tubeMover.length;
    mover->startFromEnd = tubeMover.startFromEnd;
    // The middle cursor carries whatever rides on the segment (a track colour gate).
    GameObject* middle = GameObject::Create("Middle");
    middle->transform()->SetParent(root.transform(), false);
    auto* cursor = middle->AddComponent<platform::PathCursor>();
    cursor->SetMode(platform::PathCursor::Mode::Percent);
    mover->middlePositioner = cursor;
    return;
  }

  // The setter comes first because the track loop below adds the tracks' colours to it.
  auto* setter = root.AddComponent<SplinesComputerSetter>();
  setter->startLineLengthMultiplier = startLineLengthMultiplier;
  setter->levelSpeed = levelSpeed;
  setter->starsScoresMultiplier = starsScoresMultiplier;

  for (size_t i = 0; i < tracks.size(); ++i) {
    const TrackData& data = tracks[i];
    GameObject* t = GameObject::Create("Track" + std::to_string(i));
    t->transform()->SetParent(root.transform(), false);
    t->transform()->SetLocalPosition(data.position);
    auto* spline = t->AddComponent<platform::TrackSpline>();
    spline->SetPoints(data.points);
    auto* decorations = t->AddComponent<SplineComponentsInstantiating>();
    decorations->templates = data.decorations;
    decorations->splineStart = data.splineStart;
    decorations->splineEnd = data.splineEnd;
    decorations->showSplineStartObject = data.showSplineStartObject;
    decorations->showSplineEndObject = data.showSplineEndObject;
    // SplineSettings ties the colours to this very spline: GameManager::OwnColorsOf compares such
    // a pointer with the track's key, and a track without an entry falls back on the level's
    // colours.
    if (!data.colors.empty()) setter->splineSettings.push_back(SplineSettings{spline, data.colors});
  }

  for (const SpawnData& s : spawnPositions) {
    GameObject* o = GameObject::Create(s.spawnObject == SpawnObject::Player ? "PlayerSpawn" : "ItemSpawn");
    o->transform()->SetParent(root.transform(), false);
    o->transform()->SetLocalPosition(s.position);
    o->AddComponent<SpawnPosition>()->spawnObject = s.spawnObject;
  }

  // The path hangs on the root beside the runner, not under it, so the moving body does not carry
  // its own path along.
  GameObject* pathObject = GameObject::Create("IntroRunnerPath");
  pathObject->transform()->SetParent(root.transform(), false);
  auto* path = pathObject->AddComponent<platform::TrackSpline>();
  path->SetPoints(introRunner.points);

  GameObject* runnerObject = GameObject::Create("IntroRunner");
  runnerObject->transform()->SetParent(root.transform(), false);
  GameObject* body = GameObject::Create("RunnerBody");
  body->transform()->SetParent(runnerObject->transform(), false);
  body->transform()->SetLocalScale(Vec3::One() * kRunnerScale);
  auto* follower = body->AddComponent<platform::PathFollower>();
  follower->followSpeed = introRunner.speed;
  // The body starts at rest: the DelayedSplineFollower on its parent is given the body and the
  // delay. ReadRunner's arrival time counts that delay first and then this speed over the path, so
  // a change to either step must be made there too.
  follower->follow = false;
  follower->SetTrack(path);
  auto* look = body->AddComponent<platform::MeshRenderer>();
  look->SetMesh(platform::BuiltinMesh::Sphere);
  look->material()->SetColor(kRunnerColor);
  auto* light = body->AddComponent<platform::Light>();
  light->color = kRunnerColor;
  light->intensity = kRunnerLightIntensity;
  light->range = kRunnerLightRange;
  auto* trail = body->AddComponent<platform::ParticleSystem>();
  trail->main.startLifetime = {0.4f, 0.8f};
  trail->main.startSpeed = {0.2f, 0.6f};
  trail->main.startSize = {0.1f, 0.25f};
  trail->main.startColor = kRunnerColor;
  // Particles simulated in world space stay where they were given off, so the moving body leaves a
  // trail behind it.
  trail->main.simulationSpace = platform::ParticleSystem::SimulationSpace::World;
  auto* runner = runnerObject->AddComponent<DelayedSplineFollower>();
  runner->delay = introRunner.delay;
  runner->movingObject = body;

  // After the track set-up in the tree: a chest draws its requirement from the level's colours.
  for (const ChestData& c : chests)
    if (GameObject* chest = GameObject::Instantiate(c.templateName, {}, platform::Quat::Identity(), root.transform()))
      chest->transform()->SetLocalPosition(c.position);

  // An empty list still adds the component, which is how a level turns bonus balls off; with no
  // list there is none to ask. The kinds can be filled in after AddComponent because OnEnable does
  // no more than store the pointer.
  if (bonusBalls) root.AddComponent<LevelBonusBalls>()->kinds = *bonusBalls;

  // Each controller under a holder that carries the template's settings for it, so that the
  // controller finds them when it is created.
  for (size_t i = 0; i < specialBalls.size(); ++i) {
    const SpecialBallsData& data = specialBalls[i];
    GameObject* holder = GameObject::Create("SpecialBalls" + std::to_string(i));
    holder->transform()->SetParent(root.transform(), false);
    auto* placement = holder->AddComponent<SpecialBallsPlacement>();
    // Both counts must be set before the Instantiate below, and are passed as optionals so that a
    // missing one does not turn into 0.
    placement->parts = data.parts;
    placement->totalCount = data.totalCount;
    GameObject::Instantiate(data.controller, {}, platform::Quat::Identity(), holder->transform());
  }
}

}  // namespace quorb
