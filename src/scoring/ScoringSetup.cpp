#include "scoring/ScoringSetup.h"

#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRegistry.h"
#include "scoring/OnBallScores.h"
#include "scoring/ScoreManager.h"
#include "pool/PooledEffect.h"

namespace quorb {

using platform::Color;
using platform::GameObject;

namespace {

// Score labels warm up from white through gold to red as the combo grows; combo captions go
// from sky blue to magenta.
ColorGradient ScoreColors() {
  return ColorGradient({{0, Color::White()}, {0.4f, Color{1, 0.85f, 0.25f, 1}}, {1, Color{1, 0.3f, 0.2f, 1}}});
}
ColorGradient ComboColors() {
  return ColorGradient({{0, Color{0.4f, 0.8f, 1, 1}}, {1, Color{1, 0.25f, 0.9f, 1}}});
}

}  // namespace

void ScoringSetup::RegisterTemplates(platform::TemplateRegistry& templates) {
  templates.Register(SCORE_TEXT_TEMPLATE, [](GameObject& root) {
    GameObject* text = GameObject::Create("Text");
    text->transform()->SetParent(root.transform(), false);
    auto* mesh = text->AddComponent<platform::TextMesh>();
    mesh->anchor = platform::TextAnchor::MiddleCenter;
    auto* label = root.AddComponent<OnBallScores>();
    label->textMesh = mesh;
    label->waitBeforeFade = SCORE_TEXT_WAIT_BEFORE_FADE;
    label->fadeTime = SCORE_TEXT_FADE_TIME;
    // Without it a faded label would stay in the scene until the next level; with it the pool
    // keeps a few dozen labels however long a level runs.
    root.AddComponent<PooledEffect>()->lifetime = SCORE_TEXT_POOLED_AFTER;
  });
}

ScoreManager* ScoringSetup::Build(platform::Scene& scene) {
  GameObject* host = GameObject::Create("ScoreManager", &scene);
  host->SetActive(false);
  auto* manager = host->AddComponent<ScoreManager>();
  manager->TextTemplate = {SCORE_TEXT_TEMPLATE, SCORE_TEXT_POOL_COUNT};
  manager->colorGradient = ScoreColors();
  manager->comboGradient = ComboColors();
  host->SetActive(true);
  return manager;
}

}  // namespace quorb
