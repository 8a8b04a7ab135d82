#include "app/GameScene.h"

#include "app/LevelRelauncher.h"
#include "app/PlayFieldPorts.h"
#include "app/ServicesSetup.h"
#include "app/StartSceneLoader.h"
#include "core/PlayFieldSetup.h"
#include "platform/app/Assets.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "pool/PoolManager.h"
#include "scoring/ScoringSetup.h"
#include "shooter/InterceptorTemplates.h"
#include "shooter/ShooterSetup.h"
#include "shooter/UIShootButton.h"
#include "tools/AutoPlayer.h"
#include "tools/DevToolsSetup.h"
#include "ui/LevelHudSetup.h"
#include "ui/TutorialsSetup.h"
#include "screens/OnGameStateStatusChanger.h"

namespace quorb {

using platform::GameObject;

void GameScene::Register(platform::Engine& engine) {
  engine.RegisterScene(START_SCENE, &GameScene::BuildStart);
  engine.RegisterScene(GAME_SCENE, &GameScene::BuildGame);
  PlayFieldSetup::RegisterTemplates(engine);
  ShooterSetup::RegisterTemplates(engine.templates());
  InterceptorTemplates::Register(engine.templates());
  ScoringSetup::RegisterTemplates(engine.templates());
}

void GameScene::BuildStart(platform::Scene& scene) {
  GameObject::Create("StartSceneLoader", &scene)->AddComponent<StartSceneLoader>();
}

namespace {

// The camera frames the play area (x -6.25…6.25, y -8.75…12.5 in the plane z = 0) from in
// front, for a portrait screen.
constexpr float kPlayAreaCentreY = 1.875f;
constexpr float kCameraDistance = 19.5f;  // world units in front of the play plane
constexpr float kCameraFieldOfView = 60;  // vertical, degrees

void BuildCameraAndLight(platform::Scene& scene) {
  GameObject* cameraObject = GameObject::Create("Main Camera", &scene);
  cameraObject->tag = "MainCamera";
  cameraObject->transform()->SetPosition({0, kPlayAreaCentreY, -kCameraDistance});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->fieldOfView = kCameraFieldOfView;
  camera->backgroundColor = {0.08f, 0.10f, 0.16f, 1};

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

void GameScene::BuildGame(platform::Scene& scene) {
  BuildCameraAndLight(scene);
  // The answers to the play field's questions stand before anything that asks them.
  GameObject::Create("PlayFieldPorts", &scene)->AddComponent<PlayFieldPorts>();
  ServicesSetup::Build(scene);
  DevToolsSetup::Build(scene);
  GameObject* pool = GameObject::Create("PoolManagerHost", &scene);
  pool->SetActive(false);
  auto* pm = pool->AddComponent<Pool::PoolManager>();
  const std::string settings = platform::Assets::File("tables/pool_settings.json");
  if (!platform::Assets::Path().empty()) pm->poolSettings = PoolSettings::LoadIfPresent(settings);
  pool->SetActive(true);
  ScoringSetup::Build(scene);
  // The shooter stands before the play field, so it hears the first level's tracks.
  ShooterSetup::Build(scene);
  TieShootSurfaceToPlay(scene);
  // The level's own screen lies over the shooting surface, and the tutorials between them.
  TutorialsSetup::Build(scene);
  LevelHudSetup::Build(scene);
  // The play field loads the requested level at once, so everything that answers a load stands
  // before it, above all the screens' manager, which enters Loading (the statistics are saved
  // on that state).
  PlayFieldSetup::Build(scene);
  // The built-in player plays one level; people go on to the next. It comes after the play
  // field, so each frame it aims at where the chains stand after that frame's step.
  if (AutoPlayer::enabledForRun)
    GameObject::Create("AutoPlayer", &scene)->AddComponent<AutoPlayer>();
  else if (relaunchLevels)
    GameObject::Create("LevelRelauncher", &scene)->AddComponent<LevelRelauncher>();
}

}  // namespace quorb
