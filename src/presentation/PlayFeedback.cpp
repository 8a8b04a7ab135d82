/*
 * Turns two game events into effects. A destroyed line of balls spawns a pooled blast at its
 * centre and, if it was the final one in play, arms a countdown of fireworks; a change of game
 * state sets whether the red wash should show. The handlers mostly set state, and Update then
 * spends it, launching fireworks and fading the wash. The templates have to be registered before
 * the pool can build objects from them.
 */
#include "presentation/PlayFeedback.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/GameManager.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "pool/PoolManager.h"
#include "pool/PooledBurst.h"

namespace quorb {

using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vec3;

namespace {

// Indexed directly by combo. Slots 0 and 1 are fillers that ComboBlastTemplate never returns, and
// a higher MAX_COMBO_STEP needs a name added here.
constexpr std::array<const char*, PlayFeedback::MAX_COMBO_STEP + 1> kComboBlasts{"", "", "ComboBlast2", "ComboBlast3",
                                                                              "ComboBlast4"};
constexpr int kBlastPool = 3;
constexpr int kFireworkPool = 4;
constexpr int kWashSortingOrder = 15;  // over the level's screen, under the popups
// The alpha is the wash's peak; Update scales it by washLevel.
const Color kWashColor{0.7f, 0.02f, 0.02f, 0.38f};
const Color kComboGold{1.0f, 0.82f, 0.3f, 1};
const std::array<Color, 5> kFireworkColours{Color{1, 0.3f, 0.25f, 1}, Color{0.3f, 1, 0.4f, 1},
                                            Color{0.35f, 0.6f, 1, 1}, Color{1, 0.9f, 0.3f, 1},
                                            Color{1, 0.4f, 1, 1}};

// Adds a child that emits one motionless particle, which grows from a quarter of its size while
// fading out. A null texture leaves the system's default material in place.
ParticleSystem* Single(GameObject& root, const char* name, float size, float life, Color color, const char* texture) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetParent(root.transform(), false);
  auto* p = o->AddComponent<ParticleSystem>();
  p->main.duration = 0.05f;
  p->main.loop = false;
  p->main.startLifetime = {life};
  p->main.startSpeed = {0};
  p->main.startSize = {size};
  p->main.startColor = {color, color};
  p->main.maxParticles = 2;
  p->emission.rateOverTime = 0;
  p->emission.bursts = {{0, 1}};
  p->shape.shapeType = ParticleSystem::ShapeType::Point;
  p->overLifetime.sizeStart = 0.25f;
  p->overLifetime.colorEnd = Color{1, 1, 1, 0};
  if (texture) {
    // The name comes from the texture, so all rings share one material; a change to it shows on
    // each of them.
    platform::Material* m = platform::Material::Shared(std::string("Feedback_") + texture);
    m->shader = platform::Material::Shader::Unlit;
    m->blendMode = platform::Material::BlendMode::Additive;
    m->SetTexture(platform::Material::kMainTex, texture);
    p->SetSharedMaterial(m);
  }
  return p;
}

// A combo's blast: each step a wider gold ring, more and faster sparks, a bigger flash.
void BuildComboBlast(GameObject& root, int step) {
  // Step 2 gives 34 sparks at speeds 4 to 7.5 and a ring of size 3.6; step 4 gives 54 sparks at 6
  // to 12.5 and a ring of 6.4.
  const float k = static_cast<float>(step - 1);  // 1, 2, 3
  PooledBurst{.duration = 0.05f, .lifetime = {0.5f, 0.9f}, .speed = {3.0f + k, 5.0f + 2.5f * k},
              .size = {0.2f, 0.35f + 0.05f * k}, .color = kComboGold, .count = 14 + 10 * step,
              .shape = ParticleSystem::ShapeType::Sphere, .radius = 0.3f, .pooledAfter = 1.2f,
              .colorMax = Color{1, 1, 0.85f, 1}}
      .AddTo(root)
      ->main.gravityModifier = 0.4f;
  Single(root, "Ring", 2.2f + 1.4f * k, 0.45f + 0.08f * k, kComboGold, "sprites/ring.png");
  Single(root, "Flash", 1.6f + 0.8f * k, 0.22f, Color{1, 1, 0.9f, 0.9f}, nullptr);
}

// One firework of the win: a ball of coloured stars that falls a little as it fades.
void BuildFirework(GameObject& root) {
  PooledBurst{.duration = 0.05f, .lifetime = {0.9f, 1.4f}, .speed = {4.0f, 7.0f}, .size = {0.4f, 0.7f},
              .color = kFireworkColours[0], .count = 48, .shape = ParticleSystem::ShapeType::Sphere,
              .radius = 0.2f, .pooledAfter = 1.6f, .colorMax = Color{1, 1, 1, 1}}
      .AddTo(root)
      ->main.gravityModifier = 0.8f;
  Single(root, "Flash", 3.2f, 0.3f, Color{1, 1, 1, 0.9f}, nullptr);
  Single(root, "Ring", 5.0f, 0.6f, Color{1, 0.9f, 0.6f, 1}, "sprites/ring.png");
}

// A 32-bit xorshift step that updates the caller's state. The state must not be 0, which would
// stay 0 for good; from a nonzero seed it never gets there.
std::uint32_t Next(std::uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

}  // namespace

const char* PlayFeedback::ComboBlastTemplate(int combo) {
  if (combo < 2) return nullptr;
  // Larger combos share the last blast: a combo of 7 is cut to 4 and gives "ComboBlast4".
  return kComboBlasts[static_cast<std::size_t>(std::min(combo, MAX_COMBO_STEP))];
}

void PlayFeedback::RegisterTemplates(platform::TemplateRegistry& templates) {
  for (int step = 2; step <= MAX_COMBO_STEP; ++step)
    templates.Register(ComboBlastTemplate(step), [step](GameObject& root) { BuildComboBlast(root, step); });
  templates.Register(FIREWORK_TEMPLATE, [](GameObject& root) { BuildFirework(root); });
}

PlayFeedback* PlayFeedback::Create() {
  platform::Canvas* canvas = platform::Canvas::Create("PlayFeedback");
  canvas->sortingOrder = kWashSortingOrder;
  GameObject* holder = canvas->gameObject();
  // The holder stays inactive until the image is assigned below, so the component goes live with
  // its wash in place.
  holder->SetActive(false);
  platform::RectTransform* washRect = platform::RectTransform::Create("LossWash", canvas->rectTransform());
  washRect->Stretch();
  auto* image = washRect->gameObject()->AddComponent<platform::Image>();
  image->color = Color{kWashColor.r, kWashColor.g, kWashColor.b, 0};
  // The image covers the whole screen, so it must not catch input meant for what lies beneath.
  image->raycastTarget = false;
  washRect->gameObject()->SetActive(false);
  auto* feedback = holder->AddComponent<PlayFeedback>();
  feedback->wash = image;
  holder->SetActive(true);
  return feedback;
}

void PlayFeedback::Awake() {
  for (int step = 2; step <= MAX_COMBO_STEP; ++step) Pool::PoolManager::AddPoolEntry(ComboBlastTemplate(step), kBlastPool);
  Pool::PoolManager::AddPoolEntry(FIREWORK_TEMPLATE, kFireworkPool);
  destroyedSubscription = GameManager::ballsLineDestroyed.Subscribe(
      [this](std::span<const Vec3> positions, std::span<const BallConfig>, int combo, bool final) {
        OnBallsDestroyed(positions, combo, final);
      });
  stateSubscription = GameManager::gameStateChanged.Subscribe(this, &PlayFeedback::OnGameStateChanged);
}

void PlayFeedback::OnDestroy() {
  destroyedSubscription.Unsubscribe();
  stateSubscription.Unsubscribe();
}

void PlayFeedback::OnBallsDestroyed(std::span<const Vec3> positions, int combo, bool final) {
  // An empty line has no centre, and the average below would divide by zero.
  if (positions.empty()) return;
  Vec3 centre{};
  for (const Vec3& p : positions) centre = centre + p;
  centre = centre * (1.0f / static_cast<float>(positions.size()));
  if (const char* blast = ComboBlastTemplate(combo))
    Pool::PoolManager::GetObjectForType(blast, false, centre, platform::Quat::Identity());
  // The final ball gone in play is the win: fireworks from where it went, over the field.
  if (final && GameManager::currGameState() == GameState::InGame) {
    fireworksLeft = FIREWORKS;
    // A clock at zero makes the first firework go off in the next Update.
    fireworkClock = 0;
    fireworkCentre = centre;
  }
}

void PlayFeedback::OnGameStateChanged(GameState, GameState next) {
  // Any state other than these two lets the wash fade out again, while Loading and Menu below
  // clear it at once along with fireworks still to come.
  washing = next == GameState::LevelEnding || next == GameState::GameOver;
  if (next == GameState::Loading || next == GameState::Menu) {
    washLevel = 0;
    fireworksLeft = 0;
    if (wash) wash->gameObject()->SetActive(false);
  }
}

void PlayFeedback::Update() {
  // Unscaled time keeps the effects' pace when game time is slowed or stopped.
  const float dt = platform::Time::unscaledDeltaTime();
  // The clock runs down only while fireworks are left, and at most one is launched per frame.
  // Seven at 0.18 s apart take about 1.1 s from first to last.
  if (fireworksLeft > 0 && (fireworkClock -= dt) <= 0) {
    fireworkClock = FIREWORK_SPACING;
    --fireworksLeft;
    // The first where the last ball went, the others spread over the play area.
    const bool first = fireworksLeft == FIREWORKS - 1;
    // The remainder 0 to 899 becomes x from −4.5 to 4.49; in the same way y runs from −3.5 to
    // 9.49.
    const float x = first ? fireworkCentre.x : static_cast<float>(Next(fireworkSeed) % 900) / 100.0f - 4.5f;
    const float y = first ? fireworkCentre.y : static_cast<float>(Next(fireworkSeed) % 1300) / 100.0f - 3.5f;
    // If the pool gives no object, this firework is skipped but still counted.
    if (GameObject* f = Pool::PoolManager::GetObjectForType(FIREWORK_TEMPLATE, false, {x, y, -0.5f},
                                                            platform::Quat::Identity()))
      if (auto* p = f->GetComponent<ParticleSystem>()) {
        // The count runs from 6 down to 0, so the colours go by index 1, 0, 4, 3, 2, 1, 0.
        const Color c = kFireworkColours[static_cast<std::size_t>(fireworksLeft) % kFireworkColours.size()];
        // Set at each launch because a pooled object still has its previous colour. The range ends
        // half way to white; the flash and ring are separate systems on child objects and keep
        // their own colours.
        p->main.startColor = {c, Color{0.5f + 0.5f * c.r, 0.5f + 0.5f * c.g, 0.5f + 0.5f * c.b, 1}};
      }
  }
  if (!wash) return;
  const float target = washing ? 1.0f : 0.0f;
  // The exact comparison works because the clamping below ends on exactly 0 or 1.
  if (washLevel == target) return;
  // A frame of 0.016 s moves the level by 0.016 / 0.8 = 0.02, so a full fade takes 50 such frames.
  // A change of direction continues from the current level without a jump.
  washLevel = washing ? std::min(1.0f, washLevel + dt / LOSS_WASH_TIME) : std::max(0.0f, washLevel - dt / LOSS_WASH_TIME);
  wash->gameObject()->SetActive(washLevel > 0);
  wash->color = Color{kWashColor.r, kWashColor.g, kWashColor.b, kWashColor.a * washLevel};
}

}  // namespace quorb
