/*
 * Checks the curve arithmetic on its own, then a whole animator that writes parameter-driven
 * curves into transforms. SetFloat only stores the parameter; the transforms are looked at after
 * the next engine.Frame, which is where the change arrives.
 */
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

TEST(RenderAnimator, CurveIsLinearBetweenKeysAndFlatBeyond) {
  const std::vector<Animator::Key> keys{{0, 0}, {1, 40}, {2, 40}, {3, 10}};
  struct Case { float x, expected; };
  // Between keys the value is interpolated: x = 2.5 lies halfway from 40 to 10 and gives 25.
  // Outside them the nearest end key holds, so -1 gives 0 and 9 gives 10.
  const Case cases[] = {{-1, 0}, {0, 0}, {0.5f, 20}, {1.5f, 40}, {2.5f, 25}, {9, 10}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Animator::Evaluate(keys, c.x), c.expected) << "x = " << c.x;
  EXPECT_EQ(Animator::Evaluate({}, 3), 0);
}

TEST(RenderAnimator, ParameterDrivesOnlyTheBoundChannels) {
  Engine engine;
  GameObject* head = GameObject::Create("Head");
  GameObject* jaw = GameObject::Create("Jaw");
  jaw->transform()->SetParent(head->transform(), false);
  jaw->transform()->SetLocalPosition({0, -1, 0});
  jaw->transform()->SetLocalEulerAngles({0, 15, 0});
  Animator* anim = head->AddComponent<Animator>();
  anim->AddBinding("StateValue", "Jaw", Animator::Channel::RotationX, {{0, 0}, {2, 40}});
  // An empty path binds to the animator's own object, here the head.
  anim->AddBinding("StateValue", "", Animator::Channel::Scale, {{0, 1}, {2, 1.5f}});
  // A path that finds no object must not disturb the other two bindings.
  anim->AddBinding("StateValue", "Missing/Part", Animator::Channel::PositionX, {{0, 0}, {1, 1}});

  // Halfway along both curves: 20 degrees for the jaw, 1.25 for the head's scale.
  anim->SetFloat(Animator::StringToHash("StateValue"), 1);
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(jaw->transform()->localEulerAngles().x, 20, 1e-3f);
  EXPECT_NEAR(jaw->transform()->localEulerAngles().y, 15, 1e-3f) << "other rotation axes are kept";
  EXPECT_EQ(jaw->transform()->localPosition(), (Vec3{0, -1, 0}));
  EXPECT_NEAR(head->transform()->localScale().x, 1.25f, 1e-5f);
  EXPECT_FLOAT_EQ(anim->GetFloat("StateValue"), 1);
  EXPECT_EQ(anim->GetFloat("Unknown"), 0);

  // Without a parameter change the animator leaves the transforms to other code.
  jaw->transform()->SetLocalEulerAngles({5, 15, 0});
  // The parameter is still 1, so a rewrite on every frame would put x back to 20.
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(jaw->transform()->localEulerAngles().x, 5, 1e-3f);
  anim->SetFloat("StateValue", 2);
  engine.Frame(1.0f / 60);
  EXPECT_NEAR(jaw->transform()->localEulerAngles().x, 40, 1e-3f);
}

}  // namespace
}  // namespace quorb::platform
