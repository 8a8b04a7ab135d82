// A level template from any bytes, checked against the play field's own templates: refused
// with one line naming the file, or accepted within every bound, and then built into a scene
// without a fault.
#include <cmath>

#include "FuzzSupport.h"
#include "bonuses/special/SpecialBallsSetup.h"
#include "core/LevelTemplate.h"
#include "core/LevelValidator.h"
#include "core/PlayFieldSetup.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

using namespace quorb;
using platform::Vec3;

namespace {

struct World {
  platform::Engine engine;
  World() {
    engine.CreateScene("Fuzz");
    PlayFieldSetup::RegisterCodeTemplates(engine.templates());
    // The special-ball controllers a template may place.
    SpecialBallsSetup::RegisterTemplates(engine.templates());
  }
};

// The limits are inclusive and apply to each axis separately, so this is a cube around the origin.
// A NaN coordinate fails, since its comparison is false.
bool Inside(const Vec3& p) {
  const float m = LevelTemplate::MAX_COORDINATE;
  return std::fabs(p.x) <= m && std::fabs(p.y) <= m && std::fabs(p.z) <= m;
}

bool Points(const std::vector<Vec3>& points) {
  if (points.size() < 2 || points.size() > static_cast<size_t>(LevelTemplate::MAX_TRACK_POINTS)) return false;
  for (const Vec3& p : points)
    if (!Inside(p)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  // Built on the first input and shared by all later ones, so objects an input creates must be
  // gone before it returns.
  static World world;
  const std::optional<nlohmann::json> json = fuzz::Json(data, size);
  if (!json) return 0;
  std::string error;
  const char* file = "level_templates/t.json";
  std::optional<LevelTemplate> lt = LevelTemplate::FromJson(*json, "t", file, world.engine.templates(), &error);
  // Runs before the result is looked at, so pending destroys are flushed for refused and accepted
  // templates alike.
  world.engine.FlushDestroys();
  if (!lt) {
    QUORB_FUZZ_CHECK(fuzz::OneLine(error, std::string(file) + ": "));
    return 0;
  }
  // Other kinds skip these bounds but are still built below.
  if (lt->kind == LevelTemplate::Kind::Level) {
    QUORB_FUZZ_CHECK(!lt->tracks.empty() && lt->tracks.size() <= static_cast<size_t>(LevelTemplate::MAX_TRACKS));
    for (const auto& t : lt->tracks) QUORB_FUZZ_CHECK(Points(t.points) && Inside(t.position));
    QUORB_FUZZ_CHECK(Points(lt->introRunner.points));
    QUORB_FUZZ_CHECK(lt->introRunner.delay >= 0 && lt->introRunner.delay <= LevelTemplate::MAX_RUNNER_DELAY);
    QUORB_FUZZ_CHECK(lt->levelSpeed >= LevelTemplate::MIN_LEVEL_SPEED && lt->levelSpeed <= LevelTemplate::MAX_LEVEL_SPEED);
    QUORB_FUZZ_CHECK(lt->spawnPositions.size() <= static_cast<size_t>(LevelTemplate::MAX_SPAWN_POSITIONS));
    QUORB_FUZZ_CHECK(lt->specialBalls.size() <= static_cast<size_t>(LevelTemplate::MAX_SPECIAL_CONTROLLERS));
    for (const auto& s : lt->specialBalls) {
      QUORB_FUZZ_CHECK(!s.parts || (*s.parts >= 0 && *s.parts <= LevelTemplate::MAX_SPECIAL_PARTS));
      // Tested only when both optional values are present and parts is not 0. With 3 parts the
      // total must be from 3 to 3 * MAX_SPECIAL_RUN, which leaves room for at least one in each
      // part. The check above has already limited parts, and so this product.
      QUORB_FUZZ_CHECK(!s.parts || !s.totalCount || *s.parts == 0 ||
                       (*s.totalCount >= *s.parts && *s.totalCount <= *s.parts * LevelTemplate::MAX_SPECIAL_RUN));
    }
    const LevelShape shape = LevelValidator::ShapeOf(*lt);
    QUORB_FUZZ_CHECK(shape.tracks == static_cast<int>(lt->tracks.size()));
  }
  platform::GameObject* root = platform::GameObject::Create("FuzzRoot");
  // Switched off before Build, which therefore receives a root that is already inactive.
  root->SetActive(false);
  lt->Build(*root);
  platform::GameObject::Destroy(root);
  // Carries out the destroy requested just above, so this root does not stay in the shared engine
  // when the next input arrives.
  world.engine.FlushDestroys();
  return 0;
}
