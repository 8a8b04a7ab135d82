/*
 * Takes a chest from a drawn requirement to its opening. OnEnable draws a requirement that suits
 * the level's colours and listens for removed lines; matching removals release pooled BallSouls,
 * each of which calls AddSoul on landing. When the requirement raises Goal, OnGoal lists the chest
 * in openedChests, while OpenChest is a separate step that fetches the reward. The list and the
 * level tallies are static, shared by the chests, and cleared when the last one is destroyed.
 */
#include "scoring/Chest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/BallColoredComponentsManager.h"
#include "core/GameManager.h"
#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "pool/PoolManager.h"
#include "scoring/BallSoul.h"
#include "scoring/RewardBase.h"

namespace quorb {

using platform::GameObject;
using platform::Vec3;

std::vector<platform::Handle<Chest>> Chest::openedChests;
int Chest::_levelSoulsCollected = 0;
int Chest::_levelChestsOpened = 0;
// Raised in Awake and lowered in OnDestroy, so disabled chests still count.
int Chest::liveChests = 0;

namespace {

constexpr double kCommonFactor = 0.75;
constexpr double kRareFactor = 1;
constexpr double kEpicFactor = 3;
constexpr double kLegendaryFactor = 6;
// The most a goal can be, whatever the content says (a count of souls, all kept in play).
constexpr double kMaxGoal = 1'000'000;

void SetShown(const platform::Handle<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The colours a level's balls are drawn from: a track's own set where it has one, else the
// level's colours. Empty without a level in play.
void ColoursInPlay(std::vector<BallColor>& out) {
  out.clear();
  const GameManager* gm = GameManager::Instance;
  if (!gm) return;
  auto add = [&out](BallColor c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  for (const auto& track : gm->tracks()) {
    const std::vector<BallColor>* own = nullptr;
    // The first entry for this track with a non-empty set wins; an entry with an empty set does
    // not end the search.
    for (const SplineSettings& s : gm->splinesSettings())
      if (s.Computer.Get() == track->key && !s.AvaliableColors.empty()) {
        own = &s.AvaliableColors;
        break;
      }
    for (BallColor c : own ? *own : gm->selectedColors) add(c);
  }
}

}  // namespace

double Chest::RarityFactor(ChestRarity rarity) {
  switch (rarity) {
    case ChestRarity::Common: return kCommonFactor;
    case ChestRarity::Rare: return kRareFactor;
    case ChestRarity::Epic: return kEpicFactor;
    case ChestRarity::Legendary: return kLegendaryFactor;
  }
  return 1;
}

// For a Common chest a count of 6 gives 4.5 and so 4, while 2 gives 1.5 and so 2; a Legendary
// chest turns 3 into 18.
int Chest::Goal(int count, ChestRarity rarity) {
  // The default rounding mode rounds halves to the even neighbour.
  const double goal = std::nearbyint(static_cast<double>(count) * RarityFactor(rarity));
  // Clamping comes before the cast, since converting a double outside the range of int is
  // undefined; a negative count ends as 0.
  return static_cast<int>(std::clamp(goal, 0.0, kMaxGoal));
}

// [SECTION] The chests of the level (static)

Chest* Chest::OpenedChest(int index) {
  if (index < 0 || index >= OpenedChestCount()) return nullptr;
  return openedChests[static_cast<size_t>(index)].Get();
}

void Chest::ClearOpenedChests() {
  openedChests.clear();
  _levelSoulsCollected = 0;
  _levelChestsOpened = 0;
}

// [SECTION] Operations

void Chest::OpenChest(float /*chance*/) {
  // One opening per enabling: OnEnable resets the flag. Whether the goal was reached is not
  // checked here, so that is up to the caller.
  if (_opened) return;
  if (GameObject* reward =
          Pool::PoolManager::GetObjectForType(content.Template, false, transform()->position(), platform::Quat::Identity()))
    if (RewardBase* r = reward->GetComponent<RewardBase>()) r->OpenFromChest(chestRarity);
  _opened = true;
  ++_levelChestsOpened;
  ChestOpened.Raise();
  ShowOpened(true);
}

void Chest::AddSoul(std::string_view id) {
  // Souls that land after the goal is reached, or with another id, change neither the progress nor
  // the level's tally.
  if (!_requirement || _requirement->goalReached() || id != _requirement->id) return;
  _requirement->Increment(1);
  ++_levelSoulsCollected;
  ShowProgress();
  SoulAdded.Raise();
  if (!slamWaveName.empty())
    Pool::PoolManager::GetObjectForType(slamWaveName, false, transform()->position(), platform::Quat::Identity());
}

void Chest::CollectCandidates(std::vector<const RequiriementElement*>& out) const {
  std::vector<BallColor> colours;
  ColoursInPlay(colours);
  out.clear();
  // The candidates point into requiriementElements, so they hold only while that list is left
  // unchanged.
  for (const RequiriementElement& e : requiriementElements) {
    // A colour the level never spawns could never be collected.
    const std::optional<BallColor> colour = ParseBallColor(e.Id);
    // Ids that are not colours pass this test, and with no colours known at all every element
    // does.
    if (colour && !colours.empty() && std::find(colours.begin(), colours.end(), *colour) == colours.end()) continue;
    out.push_back(&e);
  }
}

void Chest::DrawRequirement() {
  std::vector<const RequiriementElement*> candidates;
  CollectCandidates(candidates);
  if (candidates.empty()) {
    platform::Log::Warning("[Chest] " + gameObject()->name + ": no requirement fits this level; the chest stays shut");
    SetShown(processingIndicator, false);
    return;
  }
  const RequiriementElement& drawn =
      *candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
  // The requirement must exist before the Goal subscription below, and the line subscription comes
  // last, once there is something to collect.
  _requirement = std::make_unique<Requirement>(drawn.Id, Goal(drawn.Count, chestRarity));
  goalReached = _requirement->Goal.Subscribe([this] { OnGoal(); });
  if (platform::SpriteRenderer* icon = IconLink.Get()) {
    icon->sprite = drawn.Icon;
    icon->color = drawn.IconColor;
  }
  slamWaveName = drawn.SlamWave;
  ShowProgress();
  linesDestroyed = GameManager::ballsLineDestroyed.Subscribe(
      [this](std::span<const Vec3> positions, std::span<const BallConfig> configs, int combo, bool) {
        OnBallsLineDestroyed(positions, configs, combo);
      });
}

bool Chest::Collecting(std::string_view id) const {
  // Compares souls released, not landed: with a goal of 4, one landed and three still flying, a
  // fifth is refused.
  return _requirement && !_requirement->goalReached() && _requirement->id == id &&
         currSoulsSpawned < _requirement->goalIncrement;
}

void Chest::OnBallsLineDestroyed(std::span<const Vec3> positions, std::span<const BallConfig> configs, int combo) {
  if (_opened) return;
  // The spans are read in parallel, so the shorter one sets the limit.
  const size_t n = std::min(positions.size(), configs.size());
  for (size_t i = 0; i < n; ++i) {
    const BallConfig& config = configs[i];
    if (config.ballType != BallType::Common) continue;
    const std::string_view colour = BallColorName(config.ballColor);
    // Asked again for each ball because ReleaseSoul raises the spawned count: with 3 of 4
    // released, a line of five matching balls sends only one more.
    if (!Collecting(colour)) continue;
    ReleaseSoul(BallColoredComponentsManager::GetBallComponentsByConfig(config).soulTemplate.Template, positions[i],
                colour);
  }
  // One soul per chained removal, however many balls it took.
  if (combo > 1 && !positions.empty() && Collecting(COMBO_ID)) {
    // The combo soul starts from the average of the removed positions; the emptiness test above
    // keeps the division from having a zero count.
    Vec3 middle = Vec3::Zero();
    for (const Vec3& p : positions) middle += p;
    ReleaseSoul(comboSoul.Template, middle / static_cast<float>(positions.size()), COMBO_ID);
  }
}

void Chest::ReleaseSoul(std::string_view templateName, Vec3 at, std::string_view id) {
  GameObject* object = Pool::PoolManager::GetObjectForType(templateName, false, at, platform::Quat::Identity());
  BallSoul* soul = object ? object->GetComponent<BallSoul>() : nullptr;
  if (!soul) {
    // Without its soul template nothing flies; the removal still counts nothing towards the goal.
    if (object) Pool::PoolManager::PoolObject(object);
    return;
  }
  // A pooled soul loses its chest, id and target when disabled, so all must be given anew for each
  // flight.
  soul->Initialize(transform());
  soul->SetChestAndId(this, id);
  // Counted only once a soul is really on its way, so a missing template does not use up a place
  // in the goal.
  ++currSoulsSpawned;
}

void Chest::OnGoal() {
  const platform::Handle<Chest> self(this);
  // The search keeps a chest listed once, even if it is disabled, enabled again and reaches a
  // second goal.
  if (std::find(openedChests.begin(), openedChests.end(), self) == openedChests.end()) openedChests.push_back(self);
  SetShown(processingIndicator, false);
  SetShown(doneIcon, true);
}

void Chest::ShowProgress() {
  platform::TextMesh* text = ChestIncrementText.Get();
  if (!text || !_requirement) return;
  char line[32];
  std::snprintf(line, sizeof(line), "%d / %d", _requirement->currIncrement, _requirement->goalIncrement);
  text->text.assign(line);
}

void Chest::ShowOpened(bool open) {
  for (const auto& o : disableOnOpen) SetShown(o, !open);
  SetShown(enableOnOpen, open);
}

// [SECTION] Lifecycle

void Chest::Awake() { ++liveChests; }

void Chest::OnEnable() {
  currSoulsSpawned = 0;
  _opened = false;
  ShowOpened(false);
  SetShown(processingIndicator, true);
  SetShown(doneIcon, false);
  DrawRequirement();
}

void Chest::OnDisable() {
  // Both subscriptions go before the requirement, because goalReached is tied to the Goal event
  // inside it. Dropping linesDestroyed also stops removals from reaching a disabled chest.
  linesDestroyed = platform::Subscription{};
  goalReached = platform::Subscription{};
  _requirement.reset();
}

void Chest::OnDestroy() {
  // Handles whose chest is already gone are swept out along with this one.
  std::erase_if(openedChests, [this](const platform::Handle<Chest>& h) { return h.Get() == this || !h; });
  // With the last chest gone the tally of its level has nothing left to speak of.
  if (--liveChests == 0) ClearOpenedChests();
}

}  // namespace quorb
