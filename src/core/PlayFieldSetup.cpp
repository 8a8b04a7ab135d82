#include "core/PlayFieldSetup.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Ball.h"
#include "core/BallColoredComponentsManager.h"
#include "levels/ContentReader.h"
#include "core/GameManager.h"
#include "core/LevelTemplate.h"
#include "core/LevelValidator.h"
#include "core/MagnetEffect.h"
#include "core/TrackEndTemplates.h"
#include "core/UpdateProvider.h"
#include "platform/app/Assets.h"
#include "platform/log/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/spline/PathCursor.h"
#include "platform/spline/TubeMesh.h"
#include "pool/PoolManager.h"
#include "levels/GameSceneLoader.h"

namespace quorb {

using platform::GameObject;
using platform::Vec3;

std::optional<PlayFieldSetup::LoadedLevel> PlayFieldSetup::loaded;
// Holds a single request: a second RequestLevel before Build replaces the first.
std::optional<std::pair<GameMode, int>> PlayFieldSetup::requested;

namespace {

constexpr const char* kTag = "[PlayFieldSetup] ";
constexpr const char* kPlacedSound = "vfx_ball_placed";
constexpr float kTrackTubeRadius = 0.08f;    // world units
constexpr float kMagnetTubeRadius = 0.34f;   // world units: wraps the balls of a closing gap
constexpr float kMarkerScale = 0.35f;        // world units
constexpr int kDecorationPoolCount = 8;
const platform::Color kTrackTubeColor{0.35f, 0.38f, 0.45f, 1.0f};
const platform::Color kMagnetColor{0.55f, 0.85f, 1.0f, 0.45f};
const platform::Color kStartMarkerColor{0.4f, 0.9f, 0.5f, 1.0f};

// The percent picks the material as well as the place: 0 or less takes "TrackStartMarker",
// anything above takes "TrackEndMarker". The colour goes into that shared material, so markers of
// one name cannot differ in colour.
void MakeMarker(GameObject& root, double percent, platform::Color color) {
  auto* cursor = root.AddComponent<platform::PathCursor>();
  cursor->SetMode(platform::PathCursor::Mode::Percent);
  cursor->SetPercent(percent);
  root.transform()->SetLocalScale(Vec3::One() * kMarkerScale);
  auto* look = root.AddComponent<platform::MeshRenderer>();
  look->SetMesh(platform::BuiltinMesh::Sphere);
  look->SetSharedMaterial(platform::Material::Shared(percent <= 0 ? "TrackStartMarker" : "TrackEndMarker"));
  look->sharedMaterial()->SetColor(color);
}

// Software GL pays per triangle: eight sides and half-unit rings keep two tracks cheap while
// the tube still reads as round at play distance.
constexpr int kTubeSides = 8;
constexpr float kTubeRingSpacing = 0.5f;  // world units

// The renderer draws a tube through a mesh renderer that reads the tube's own mesh.
void AddTubeLook(GameObject& root, platform::TubeMesh& tube, const char* materialName) {
  // Radius and colour belong to the caller and the colour must be set beforehand, because it is
  // copied into the shared material below; changing tube.color afterwards does not pass through
  // here again.
  tube.sides = kTubeSides;
  tube.ringSpacing = kTubeRingSpacing;
  tube.materialName = materialName;
  auto* look = root.AddComponent<platform::MeshRenderer>();
  look->SetMesh(&tube.mesh());
  platform::Material* material = platform::Material::Shared(materialName);
  material->SetColor(tube.color);
  // Blending is switched on only for see-through tubes: the magnet's alpha of 0.45 gets it, the
  // track's 1.0 leaves the material's mode untouched.
  if (tube.color.a < 1) material->blendMode = platform::Material::BlendMode::Transparent;
  look->SetSharedMaterial(material);
}

// Anything under the name, a pipe or a link to a device included: the reader then says why it
// is no template instead of the name passing for an unknown one.
bool FileExists(const std::string& relative) {
  if (platform::Assets::Path().empty()) return false;
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(platform::Assets::File(relative), ec));
}

// The named template as a level (or obstacle) template: read and checked from its file when
// there is one (`*fromFile`, to be registered afresh), else one registered by code.
bool FindTemplate(const std::string& name, LevelTemplate::Kind kind, const std::string& recordFile,
                  const char* field, std::optional<LevelTemplate>* fromFile, std::string* error) {
  const platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  const std::string file = LevelTemplate::RelativePath(name);
  if (FileExists(file)) {
    *fromFile = LevelTemplate::Load(name, templates, error);
    if (!*fromFile) return false;
    if ((*fromFile)->kind != kind) {
      ContentReader in{recordFile};
      in.Fail(field, "template '" + name + "' is " +
                         ((*fromFile)->kind == LevelTemplate::Kind::Level ? "a level, not an obstacle"
                                                                           : "an obstacle, not a level"));
      *error = in.error();
      return false;
    }
    return true;
  }
  if (templates.Has(name)) return true;
  ContentReader in{recordFile};
  in.Fail(field, "unknown template '" + name + "'");
  *error = in.error();
  return false;
}

}  // namespace

// [SECTION] Templates

void PlayFieldSetup::RegisterCodeTemplates(platform::TemplateRegistry& templates) {
  templates.Register(BALL_TEMPLATE, [](GameObject& root) {
    // At 0.6 scale a sphere of local radius 0.5 has a world radius of 0.3, which gives the 0.6
    // diameter that BALL_SCALE promises.
    root.transform()->SetLocalScale(Vec3::One() * BALL_SCALE);
    root.AddComponent<platform::PathCursor>();
    // Shots hit the ball's sphere: radius 0.5 of the template's scale, the ball's own size.
    auto* collider = root.AddComponent<platform::SphereCollider>();
    // Added after the collider, which the ball needs handed to it below.
    auto* ball = root.AddComponent<Ball>();
    ball->_plasedSound = kPlacedSound;
    ball->SetCollider(collider);
  });
  templates.Register("TrackTube", [](GameObject& root) {
    auto* tube = root.AddComponent<platform::TubeMesh>();
    tube->radius = kTrackTubeRadius;
    tube->color = kTrackTubeColor;
    AddTubeLook(root, *tube, "TrackTube");
  });
  templates.Register("MagnetTube", [](GameObject& root) {
    auto* tube = root.AddComponent<platform::TubeMesh>();
    tube->radius = kMagnetTubeRadius;
    // Has to come before AddTubeLook, which reads the alpha to decide on transparency.
    tube->color = kMagnetColor;
    // The play field moves this key with the closing gap.
    tube->AddThicknessKey(platform::TubeMesh::ThicknessKey{0, 0.001, 1.0f, 1.0f, 0.0f});
    AddTubeLook(root, *tube, "MagnetTube");
    root.AddComponent<MagnetEffect>();
  });
  templates.Register(LevelTemplate::DEFAULT_SPLINE_START, [](GameObject& root) { MakeMarker(root, 0, kStartMarkerColor); });
  TrackEndTemplates::Register(templates);  // the head at every track end
}

void PlayFieldSetup::RegisterTemplates(platform::Engine& engine) {
  platform::TemplateRegistry& templates = engine.templates();
  RegisterCodeTemplates(templates);
  // The files are named here and read when a template is first built: a run plays one or two
  // of the many, and reading them all was a tenth of a headless run. A template that cannot
  // be read is said in the log when it is built; a level that names it is refused with the same
  // line when it is loaded (which reads its templates afresh), and a run that never plays it is
  // no worse for it.
  for (const platform::JsonAsset& asset : platform::Assets::ListJsonFolder("level_templates")) {
    struct Read {
      bool tried = false;
      std::optional<LevelTemplate> level;
    };
    templates.Register(asset.name, [name = asset.name, read = std::make_shared<Read>(), &templates](GameObject& root) {
      if (!read->tried) {
        read->tried = true;
        std::string error;
        read->level = LevelTemplate::Load(name, templates, &error);
        if (!read->level) platform::Log::Info(kTag + error);
      }
      if (read->level) read->level->Build(root);
    });
  }
}

void PlayFieldSetup::RegisterBallLooks(platform::TemplateRegistry& templates, const BallColoredComponentsList& table) {
  for (const BallColoredComponents& row : table.ballColoredComponents) {
    const std::string& name = row.ballVisualTemplate.Template;
    // A look registered by code before (a bonus ball's, with its own marks) stays as it is.
    if (name.empty() || templates.Has(name)) continue;
    const platform::Color color = row.lookColor;
    // One shared material per look, so that every ball of a colour is drawn in one go.
    templates.Register(name, [name, color](GameObject& root) {
      auto* look = root.AddComponent<platform::MeshRenderer>();
      look->SetMesh(platform::BuiltinMesh::Sphere);
      platform::Material* material = platform::Material::Shared(name);
      material->SetColor(color);
      look->SetSharedMaterial(material);
    });
  }
}

// [SECTION] The play field in the game scene

void PlayFieldSetup::Build(platform::Scene& scene) {
  std::string error;
  std::optional<BallColoredComponentsList> table = BallColoredComponentsList::Load(BALL_COMPONENTS_TABLE, &error);
  if (!table) {
    platform::Log::Error(kTag + error);
    table.emplace();
  }
  Build(scene, *table, error);
}

void PlayFieldSetup::Build(platform::Scene& scene, const BallColoredComponentsList& table, const std::string& tableError) {
  platform::Engine& engine = *platform::Engine::Current();
  if (!engine.templates().Has(BALL_TEMPLATE)) RegisterCodeTemplates(engine.templates());
  RegisterBallLooks(engine.templates(), table);

  GameObject* components = GameObject::Create("BallColoredComponentsManager", &scene);
  components->SetActive(false);
  auto* manager = components->AddComponent<BallColoredComponentsManager>();
  manager->ballColoredComponentsList = table;
  manager->tableError = tableError;
  components->SetActive(true);

  GameObject* field = GameObject::Create("GameManager", &scene);
  field->SetActive(false);
  auto* gm = field->AddComponent<GameManager>();
  gm->ballBaseTemplate = {BALL_TEMPLATE, BALL_POOL_COUNT};
  GameObject* positioner = GameObject::Create("TempPositioner", &scene);
  positioner->transform()->SetParent(field->transform(), false);
  gm->tempPositioner = positioner->AddComponent<platform::PathCursor>();
  field->SetActive(true);

  // The track decorations come from the pool; a level replacing another briefly holds both
  // sets, hence room for two levels of four tracks.
  for (const char* decoration : {"TrackTube", "MagnetTube", LevelTemplate::DEFAULT_SPLINE_START,
                                 LevelTemplate::DEFAULT_SPLINE_END})
    Pool::PoolManager::AddPoolEntry(decoration, kDecorationPoolCount);

  UpdateProvider::CreateInstanceBinder();

  if (requested) {
    const auto [mode, number] = *requested;
    requested.reset();
    std::string error;
    if (!LoadLevel(mode, number, &error)) platform::Log::Error(kTag + error);
  }
}

// [SECTION] Levels

void PlayFieldSetup::RequestLevel(GameMode mode, int number) { requested = std::make_pair(mode, number); }

std::vector<std::string> PlayFieldSetup::LevelProblems(GameMode mode, int number, const LevelConfig& level,
                                                       const BallColoredComponentsList& table,
                                                       std::string_view tableFile, PreparedTemplates* prepared) {
  const std::string record = LevelConfig::RelativePath(mode, number);
  PreparedTemplates found;
  std::string why;
  if (!FindTemplate(level.levelTemplate, LevelTemplate::Kind::Level, record, "levelTemplate", &found.level, &why))
    return {why};
  if (!level.Obstacle.empty() &&
      !FindTemplate(level.Obstacle, LevelTemplate::Kind::Obstacle, record, "Obstacle", &found.obstacle, &why))
    return {why};
  const std::optional<LevelShape> shape =
      found.level ? LevelValidator::ShapeOf(*found.level)
                  : LevelValidator::Probe(platform::Engine::Current()->templates(), level.levelTemplate);
  std::vector<std::string> problems;
  if (shape) problems = LevelValidator::Check(level, number, record, *shape, table, tableFile);
  if (prepared) *prepared = std::move(found);
  return problems;
}

bool PlayFieldSetup::CheckLevel(GameMode mode, int number, std::string* error) {
  std::string why;
  const std::optional<BallColoredComponentsList> table = BallColoredComponentsList::Load(BALL_COMPONENTS_TABLE, &why);
  std::optional<LevelConfig> level;
  if (table) level = LevelConfig::Load(mode, number, &why);
  if (level) {
    const std::vector<std::string> problems = LevelProblems(mode, number, *level, *table, BALL_COMPONENTS_TABLE, nullptr);
    if (problems.empty()) return true;
    why = problems.front();
  }
  if (error) *error = why;
  return false;
}

bool PlayFieldSetup::LoadLevel(GameMode mode, int number, std::string* error) {
  // Messages are gathered locally because callers may pass a null error pointer.
  std::string why;
  std::optional<LevelConfig> level = LevelConfig::Load(mode, number, &why);
  if (!level) {
    if (error) *error = why;
    return false;
  }
  return LoadLevel(mode, number, *level, error);
}

bool PlayFieldSetup::LoadLevel(GameMode mode, int number, const LevelConfig& level, std::string* error) {
  std::string why;
  const std::string record = LevelConfig::RelativePath(mode, number);
  const BallColoredComponentsList* table = BallColoredComponentsManager::table();
  if (!GameManager::Instance || !table) why = record + ": the play field is not built";
  // Without its table every ball would be colourless: the table's own fault is the reason.
  if (why.empty()) why = BallColoredComponentsManager::TableError();
  PreparedTemplates prepared;
  if (why.empty()) {
    const std::vector<std::string> problems = LevelProblems(mode, number, level, *table, BALL_COMPONENTS_TABLE, &prepared);
    if (!problems.empty()) why = problems.front();
  }
  if (!why.empty()) {
    if (error) *error = why;
    return false;
  }
  platform::TemplateRegistry& templates = platform::Engine::Current()->templates();
  if (prepared.level) prepared.level->Register(templates);
  if (prepared.obstacle) prepared.obstacle->Register(templates);
  loaded = LoadedLevel{GameManager::Instance, mode, number, level};
  GameSceneLoader::Load(&level);
  return true;
}

const PlayFieldSetup::LoadedLevel* PlayFieldSetup::Loaded() {
  if (!loaded || !GameManager::Instance || loaded->field.Get() != GameManager::Instance) return nullptr;
  return &*loaded;
}

std::optional<std::pair<GameMode, int>> PlayFieldSetup::LevelInPlay() {
  if (const LoadedLevel* level = Loaded()) return std::make_pair(level->mode, level->number);
  return std::nullopt;
}

const LevelConfig* PlayFieldSetup::LevelRecordInPlay() {
  const LoadedLevel* level = Loaded();
  return level ? &level->record : nullptr;
}

void PlayFieldSetup::UnloadLevel() {
  loaded.reset();
  GameSceneLoader::UnLoadCurrentLevel();
}

}  // namespace quorb
