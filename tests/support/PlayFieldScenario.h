#pragma once
// A play field in a scene of its own, driven at fixed 1/60 s frames: an engine with its tween
// system and object pool, the ball components table (five colours and a Final row), and the
// play field, ready for a level given as inline JSON. Shared by the scenario tests and the
// benchmarks (header-only, so the benchmarks need no test library).
//
//   PlayFieldScenario s;
//   s.Load(R"({"ballCount": 10, "colors": 3, "levelTemplate": "x"})", s.StraightTracks(1));
//   s.StartPlay();        // LevelStarting, then InGame when the intro runner arrives
//   s.RunSeconds(1.5f);
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Ball.h"
#include "core/BallColoredComponentsList.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/ports/PlayFieldAnalytics.h"
#include "core/ports/SecondChancePanel.h"
#include "core/ports/ShooterLink.h"
#include "platform/events/Port.h"
#include "core/PlayFieldSetup.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TrackSpline.h"
#include "platform/tween/TweenSystem.h"
#include "pool/PoolManager.h"
#include "presentation/FadeColorFaders.h"
#include "levels/GameSceneLoader.h"
#include "levels/LevelConfig.h"

namespace quorb::testing {

class PlayFieldScenario {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Written by the play field's questions, so declared before the engine.
  int secondChanceRequests = 0;
  std::vector<std::string> analytics;  // "name level=3 score=0 …"
  std::vector<BallColor> shooterColors;

  // The scenario answers the play field's questions itself, for as long as it lives.
  struct Answers : SecondChancePanel, PlayFieldAnalytics, ShooterLink {
    PlayFieldScenario* scenario;
    explicit Answers(PlayFieldScenario* s) : scenario(s) {}
    void ShowSecondChancePanel() override { ++scenario->secondChanceRequests; }
    void CustomEvent(std::string_view name, const AnalyticsContents& contents) override {
      std::string line(name);
      for (const auto& [k, v] : contents) line += " " + k + "=" + v;
      scenario->analytics.push_back(line);
    }
    void CheckColorsByList(std::span<const BallColor> c) override { scenario->shooterColors.assign(c.begin(), c.end()); }
  };
  Answers answers{this};
  platform::Port<SecondChancePanel>::Registration secondChanceAnswer{answers};
  platform::Port<PlayFieldAnalytics>::Registration analyticsAnswer{answers};
  platform::Port<ShooterLink>::Registration shooterAnswer{answers};
  // The play field's templates take the game's own faders (the danger tube).
  FadeColorFaders faders;
  platform::Port<EffectFaders>::Registration fadersAnswer{faders};

  platform::Engine engine;
  platform::TweenSystem tweens{engine};

  explicit PlayFieldScenario(std::uint64_t seed = 1) : PlayFieldScenario(seed, Table(), {}) {}
  // With another ball components table; `moreTemplates` registers, before the play field stands,
  // the templates that table or the levels name.
  PlayFieldScenario(std::uint64_t seed, const BallColoredComponentsList& table,
                    const std::function<void(platform::TemplateRegistry&)>& moreTemplates) {
    platform::Random::InitState(seed);
    engine.CreateScene("Game");
    platform::GameObject* pool = platform::GameObject::Create("PoolManagerHost");
    pool->SetActive(false);
    pool->AddComponent<Pool::PoolManager>();
    pool->SetActive(true);
    PlayFieldSetup::RegisterCodeTemplates(engine.templates());
    if (moreTemplates) moreTemplates(engine.templates());
    PlayFieldSetup::Build(engine.ActiveScene(), table);
  }
  PlayFieldScenario(const PlayFieldScenario&) = delete;
  PlayFieldScenario& operator=(const PlayFieldScenario&) = delete;

  // Five Common colours and a Final row, each with its own look template.
  static BallColoredComponentsList Table() {
    BallColoredComponentsList table;
    for (BallColor c : BALL_COLORS) {
      BallColoredComponents row;
      row.name = std::string(BallColorName(c));
      row.ballType = BallType::Common;
      row.ballColor = c;
      row.ballVisualTemplate = {"TestLook_" + row.name, 4};
      table.ballColoredComponents.push_back(row);
    }
    BallColoredComponents final;
    final.name = "Final";
    final.ballType = BallType::Final;
    final.ballVisualTemplate = {"TestLook_Final", 4};
    table.ballColoredComponents.push_back(final);
    return table;
  }

  GameManager& gm() const { return *GameManager::Instance; }
  double size() const { return gm().size; }

  // [SECTION] Levels
  // `count` straight tracks along x, `length` world units each, stacked 3 units apart on y;
  // the runner arrives just after the level starts. `extra` is merged into every track entry.
  static std::string StraightTracks(int count, float length = 40, const nlohmann::json& extra = {},
                                    float runnerDelay = 2.0f) {
    nlohmann::json t;
    t["tracks"] = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      nlohmann::json track;
      const float y = 3.0f * static_cast<float>(i);
      track["points"] = {{-length / 2, y, 0}, {length / 2, y, 0}};
      if (extra.is_object())
        for (auto it = extra.begin(); it != extra.end(); ++it) track[it.key()] = it.value();
      t["tracks"].push_back(track);
    }
    t["spawnPositions"] = {{{"spawnObject", "Player"}, {"position", {0, -10, 0}}}};
    t["introRunner"] = {{"delay", runnerDelay}, {"speed", 20}, {"points", {{0, 5, 0}, {2, 5, 0}}}};
    return t.dump();
  }

  // Loads a level from inline JSON: the template is registered under the record's
  // "levelTemplate" name (default "test_level"), then the record goes through the loader's
  // checks. Returns false with the refusal in `error`.
  bool Load(const std::string& recordJson, const std::string& templateJson, int number = 1,
            std::string* error = nullptr, GameMode mode = GameMode::Classic) {
    std::string why;
    nlohmann::json record = nlohmann::json::parse(recordJson);
    if (!record.contains("levelTemplate")) record["levelTemplate"] = "test_level";
    const std::string name = record["levelTemplate"].get<std::string>();
    std::optional<LevelTemplate> lt = LevelTemplate::FromJson(nlohmann::json::parse(templateJson), name,
                                                              "test_level.json", engine.templates(), &why);
    std::optional<LevelConfig> level;
    if (lt) {
      lt->Register(engine.templates());
      level = LevelConfig::FromJson(record, std::to_string(number), "test_record.json", &why);
    }
    const bool ok = level && PlayFieldSetup::LoadLevel(mode, number, *level, &why);
    if (error) *error = why;
    return ok;
  }

  // [SECTION] Running
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Whole frames only, so test times land on frame boundaries.
  void RunSeconds(float s) { RunFrames(static_cast<int>(std::lround(s / kFrame))); }
  // Runs until `done` holds (checked after each frame); false if it did not within `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
      engine.Frame(kFrame);
      if (done()) return true;
    }
    return false;
  }
  // Into play: the level starts after its 2 s, the intro runner arrives just after.
  bool StartPlay() {
    return RunUntil([] { return GameManager::currGameState() == GameState::InGame; }, 10);
  }

  // [SECTION] Tracks and chains
  Track& track(int i) const { return *gm().tracks()[static_cast<size_t>(i)]; }
  std::vector<Ball*>& chain(int i) const { return track(i).ballsDictionaries; }
  platform::TrackSpline* spline(int i) const { return track(i).key; }

  // Stops the field where it is: nothing more spawns and every chain stands still, so that a
  // test can lay out chains by hand and fire into them.
  void Freeze() {
    gm().SetLevelBallsCount(gm().spawnedBalls());
    gm().LevelSpeed = 0;
    for (const auto& t : gm().tracks()) t->changedSpeed = 0;
  }
  // Takes every ball off every track (silently) without ending the level: an empty field with
  // every ball spawned would otherwise be a win.
  void ClearChains() {
    const int count = gm().levelBallsCount();
    gm().SetLevelBallsCount(gm().spawnedBalls() + 1);
    for (const auto& t : gm().tracks()) {
      std::vector<Ball*> copy = t->ballsDictionaries;
      gm().RemoveBallsLine(copy, RemovalFlags::Silent);
    }
    gm().SetLevelBallsCount(count);
  }
  // A ball from the pool put on track `i` at `distance`, appended to its chain (as the tail).
  Ball* PlaceBall(int i, BallConfig config, double distance) {
    platform::GameObject* o = Pool::PoolManager::GetObjectForType(PlayFieldSetup::BALL_TEMPLATE, false, {}, {});
    Ball* b = o->GetComponent<Ball>();
    b->SetPositionAndActivate(config, static_cast<float>(distance), spline(i));
    chain(i).push_back(b);
    return b;
  }
  // A touching chain of Common balls, head first, the head at `headDistance`.
  void PlaceChain(int i, std::initializer_list<BallColor> headToTail, double headDistance) {
    double d = headDistance;
    for (BallColor c : headToTail) {
      PlaceBall(i, BallConfig{BallType::Common, c}, d);
      d -= size();
    }
  }
  std::vector<BallColor> Colors(int i) const {
    std::vector<BallColor> out;
    for (const Ball* b : chain(i)) out.push_back(b->ballConfig().ballColor);
    return out;
  }
  std::vector<double> Positions(int i) const {
    std::vector<double> out;
    for (const Ball* b : chain(i)) out.push_back(b->position());
    return out;
  }
  // A stand-in for the shot's flying look: any pooled object will do.
  platform::Transform* ShotVisual(platform::Vec3 at) {
    platform::GameObject* o = Pool::PoolManager::GetObjectForType("TestLook_Red", false, at, {});
    return o->transform();
  }
  // Fires a shot of `color` that hits track `i` at `distance`, from 2 units beside the track.
  void Shoot(int i, BallColor color, float distance) {
    const platform::Vec3 at = spline(i)->EvaluateAtDistance(distance).position + platform::Vec3{0, -2, 0};
    gm().AddBall(distance, BallConfig{BallType::Common, color}, ShotVisual(at), spline(i));
  }
};

}  // namespace quorb::testing
