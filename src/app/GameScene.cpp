#include "app/GameScene.h"

#include "app/PlayFieldPorts.h"
#include "app/ServicesSetup.h"
#include "app/ScreenOpener.h"
#include "bonuses/BonusesSetup.h"
#include "bonuses/special/SpecialBallsSetup.h"
#include "core/PlayFieldSetup.h"
#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/render/BackgroundImage.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "pool/PoolManager.h"
#include "presentation/IntroGlow.h"
#include "presentation/LevelAudioController.h"
#include "presentation/PlayFeedback.h"
#include "presentation/MenuBackground.h"
#include "progress/ChapterManager.h"
#include "progress/GameProgressManager.h"
#include "presentation/FieldChestTemplates.h"
#include "presentation/PlayLooks.h"
#include "presentation/ShooterEffects.h"
#include "presentation/TrackEffectTemplates.h"
#include "rewards/RewardsSetup.h"
#include "scoring/ScoringSetup.h"
#include "screens/OnGameStateStatusChanger.h"
#include "screens/UIStartButton.h"
#include "services/Bootstrap.h"
#include "services/ServicesInitializer.h"
#include "shooter/InterceptorTemplates.h"
#include "shooter/ShooterSetup.h"
#include "shooter/UIShootButton.h"
#include "tools/AutoPlayer.h"
#include "tools/DevToolsSetup.h"
#include "ui/TutorialsSetup.h"
#include "ui/BonusHudSetup.h"
#include "ui/ContentErrorScreen.h"
#include "ui/LevelHudSetup.h"
#include "ui/OpenChestOnStart.h"
#include "ui/PlayAreaFraming.h"
#include "ui/StateScreensSetup.h"

namespace quorb {

using platform::GameObject;

void GameScene::Register(platform::Engine& engine, GameSceneOptions options) {
  engine.RegisterScene(START_SCENE, &GameScene::BuildStart);
  engine.RegisterScene(GAME_SCENE, [options](platform::Scene& scene) { BuildGame(scene, options); });
  // Before the level templates, which place chests and track effects by name.
  FieldChestTemplates::Register(engine.templates());
  TrackEffectTemplates::Register(engine.templates());
  PlayFieldSetup::RegisterTemplates(engine);
  ShooterSetup::RegisterTemplates(engine.templates());
  BonusesSetup::RegisterTemplates(engine.templates());
  SpecialBallsSetup::RegisterTemplates(engine.templates());
  InterceptorTemplates::Register(engine.templates());
  ScoringSetup::RegisterTemplates(engine.templates());
  // The finished looks of the track over the plain ones.
  PlayLooks::Register(engine.templates());
  PlayFeedback::RegisterTemplates(engine.templates());
}

void GameScene::ShowContentError(platform::Engine& engine, std::string message) {
  engine.RegisterScene(GAME_SCENE, [message = std::move(message)](platform::Scene& scene) {
    BuildGame(scene);
    ContentErrorScreen::Build(scene, message);
  });
}

void GameScene::BuildStart(platform::Scene& scene) {
  GameObject* bootstrap = GameObject::Create("Bootstrap", &scene);
  bootstrap->SetActive(false);
  bootstrap->AddComponent<Bootstrap>()->nextScene = GAME_SCENE;
  bootstrap->SetActive(true);
}

namespace {

// The camera frames the play area (x -6.25…6.25, y -8.75…12.5 in the plane z = 0) from in
// front, between the HUD's bars, for any portrait screen.
void BuildCameraAndLight(platform::Scene& scene) {
  GameObject* cameraObject = GameObject::Create("Main Camera", &scene);
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->backgroundColor = {0.08f, 0.10f, 0.16f, 1};
  auto* framing = cameraObject->AddComponent<PlayAreaFraming>();
  framing->topBar = BonusHudSetup::TOP_BAR_HEIGHT;
  framing->bottomBar = BonusHudSetup::BOTTOM_BAR_HEIGHT;

  GameObject* sun = GameObject::Create("Directional Light", &scene);
  sun->transform()->SetRotation(platform::Quat::Euler(40, -30, 0));
  auto* light = sun->AddComponent<platform::Light>();
  light->type = platform::Light::Type::Directional;
  light->intensity = 1.0f;
}

// The shooting surface takes presses only while a level starts or is in play, as the level's
// own screen shows: a tap in the menu or during a load would reach the shooter, whose shot
// event makes the level's intro runner start play before the level has started.
void TieShootSurfaceToPlay(platform::Scene& scene) {
  if (!UIShootButton::Instance) return;
  GameObject* holder = GameObject::Create("ShootSurfaceSwitch", &scene);
  holder->SetActive(false);
  auto* inPlay = holder->AddComponent<OnGameStateStatusChanger>();
  inPlay->gameStates = {GameState::LevelStarting, GameState::InGame};
  inPlay->targetObjects = {UIShootButton::Instance->gameObject()};
  holder->SetActive(true);  // applies the state the game is in
}

}  // namespace

void GameScene::BuildGame(platform::Scene& scene, GameSceneOptions options) {
  BuildCameraAndLight(scene);
  GameObject::Create("ServicesInitializer", &scene)->AddComponent<ServicesInitializer>();
  // The chapter's picture behind everything; the chapters and the level flow come first, so
  // every screen finds the level it shows.
  GameObject* background = GameObject::Create(CHAPTER_BACKGROUND, &scene);
  auto* picture = background->AddComponent<platform::BackgroundImage>();
  GameObject* chapters = GameObject::Create("ChapterManager", &scene);
  chapters->SetActive(false);
  chapters->AddComponent<ChapterManager>()->ChapterBackgrounds = {picture};
  chapters->SetActive(true);
  // The menu's picture of the chosen mode over the chapter's, while the menu shows.
  background->AddComponent<MenuBackground>();
  GameObject::Create("GameProgressManager", &scene)->AddComponent<GameProgressManager>();
  // The answers to the play field's questions stand before anything that asks them.
  GameObject::Create("PlayFieldPorts", &scene)->AddComponent<PlayFieldPorts>();
  ServicesSetup::Build(scene);
  DevToolsSetup::Build(scene);
  GameObject* pool = GameObject::Create("PoolManagerHost", &scene);
  pool->SetActive(false);
  auto* pm = pool->AddComponent<Pool::PoolManager>();
  std::string error;
  if (std::optional<PoolSettings> settings = PoolSettings::Load(PoolSettings::FILE, &error))
    pm->poolSettings = std::move(*settings);
  else
    platform::Log::Error("[GameScene] " + error);
  pool->SetActive(true);
  ScoringSetup::Build(scene);
  RewardsSetup::Build(scene);
  // The shooter stands before the play field, so it hears the first level's tracks.
  ShooterSetup::Build(scene);
  // The bonuses register the bonus balls' looks and puffs that the play field's table names.
  BonusesSetup::Build(scene);
  SpecialBallsSetup::Build(scene);
  TieShootSurfaceToPlay(scene);
  // The level's own screen lies over the shooting surface, the tutorials between them, and the
  // screens of the states over all.
  TutorialsSetup::Build(scene);
  LevelHudSetup::Build(scene);
  platform::Canvas* screens = StateScreensSetup::Build(scene);
  GameObject::Create("LevelAudioController", &scene)->AddComponent<LevelAudioController>();
  GameObject::Create("IntroGlow", &scene)->AddComponent<IntroGlow>();
  PlayFeedback::Create();
  // The balls' looks stand before the play field, which keeps looks already registered.
  PlayLooks::RegisterBallLooks(platform::Engine::Current()->templates());
  // The play field loads the requested level at once, so everything that answers a load stands
  // before it, above all the screens' manager, which enters Loading (the statistics are saved
  // on that state).
  PlayFieldSetup::Build(scene);
  ShooterEffects::Dress();
  // The built-in player comes after the play field, so each frame it aims at where the chains
  // stand after that frame's step.
  if (AutoPlayer::enabledForRun) GameObject::Create("AutoPlayer", &scene)->AddComponent<AutoPlayer>();
  if (!options.screen.empty()) GameObject::Create("ScreenOpener", &scene)->AddComponent<ScreenOpener>()->screen = options.screen;
  // The menu's own play button, the first start button of the screens.
  if (!options.openChest.empty())
    GameObject::Create("OpenChestOnStart", &scene)->AddComponent<OpenChestOnStart>()->levelChest =
        options.openChest == "level";
  if (options.pressPlay)
    if (auto* play = screens->gameObject()->GetComponentInChildren<UIStartButton>(true)) play->StartLevel();
}

}  // namespace quorb
