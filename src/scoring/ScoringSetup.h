#pragma once
// Puts the score keeper and its floating labels into the game scene.
//
// The composition root calls ScoringSetup::RegisterTemplates(templates) once per engine and
// ScoringSetup::Build(scene) while building the game scene, after the object pool.
namespace quorb {

namespace platform {
class Scene;
class TemplateRegistry;
}  // namespace platform

class ScoreManager;

class ScoringSetup {
 public:
  static constexpr const char* SCORE_TEXT_TEMPLATE = "ScoreText";
  // Labels made in advance: one removal of a long run at a combo needs about a dozen.
  static constexpr int SCORE_TEXT_POOL_COUNT = 24;
  // A label goes back to the pool a little after it has faded out.
  static constexpr float SCORE_TEXT_WAIT_BEFORE_FADE = 0.5f;  // seconds
  static constexpr float SCORE_TEXT_FADE_TIME = 0.5f;         // seconds
  static constexpr float SCORE_TEXT_POOLED_AFTER = 1.2f;      // seconds

  static void RegisterTemplates(platform::TemplateRegistry& templates);
  static ScoreManager* Build(platform::Scene& scene);
};

}  // namespace quorb
