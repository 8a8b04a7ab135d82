/*
 * Covers named material properties, the registry of shared materials and the private copy that a
 * renderer makes on demand. A renderer draws with the shared material it was given until
 * material() is called; from then on it draws with its own copy, until a shared material is
 * assigned again.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

TEST(RenderMaterial, BuiltInPropertiesExistAndOthersAppearWhenSet) {
  Material m("m");
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_TRUE(m.HasProperty("_EmissionColor"));
  EXPECT_TRUE(m.HasProperty("_MainTex"));
  EXPECT_FALSE(m.HasProperty("_WobbleX"));
  // Reading a property that was never set gives a zero value and is no error, so HasProperty is
  // the way to tell an unset property from a real 0.
  EXPECT_EQ(m.GetFloat("_WobbleX"), 0) << "a missing float reads as 0";
  EXPECT_EQ(m.GetColor("Top_Color"), Color::Clear()) << "a missing colour reads as transparent black";
  m.SetFloat("_WobbleX", 0.25f);
  m.SetColor("Top_Color", Color::Green());
  EXPECT_TRUE(m.HasProperty("_WobbleX"));
  EXPECT_EQ(m.GetFloat(Material::PropertyToID("_WobbleX")), 0.25f);
  EXPECT_EQ(m.GetColor("Top_Color"), Color::Green());
}

TEST(RenderMaterial, BaseColorAndBaseMapAreTheColourAndMainTexture) {
  Material m("m");
  // The alias leads to the same slot: what is written as _BaseColor is read back through color(),
  // and _BaseMap has the same ID as the main texture.
  m.SetColor("_BaseColor", Color::Red());
  EXPECT_EQ(m.color(), Color::Red());
  EXPECT_EQ(Material::PropertyToID("_BaseMap"), Material::kMainTex);
  m.SetMainTextureOffset({0.5f, 0.25f});
  EXPECT_EQ(m.GetTextureOffset("_BaseMap"), (Vec2{0.5f, 0.25f}));
  EXPECT_EQ(m.GetTextureOffset("_Missing"), (Vec2{0, 0}));
}

TEST(RenderMaterial, SharedMaterialsAreOnePerName) {
  // The name is the key, so asking again returns the same pointer. Shared creates a missing entry,
  // while FindShared reports it as null.
  Material* a = Material::Shared("Ball/Red");
  EXPECT_EQ(Material::Shared("Ball/Red"), a);
  EXPECT_EQ(Material::FindShared("Ball/Red"), a);
  EXPECT_EQ(Material::FindShared("Ball/Nothing"), nullptr);
  EXPECT_NE(Material::Shared("Ball/Blue"), a);
}

TEST(RenderMaterial, RendererInstanceCopiesTheSharedMaterialOnce) {
  Engine engine;
  Material shared("shared");
  shared.SetColor(Color::Blue());
  auto* r1 = GameObject::Create("a")->AddComponent<MeshRenderer>();
  auto* r2 = GameObject::Create("b")->AddComponent<MeshRenderer>();
  r1->SetSharedMaterial(&shared);
  r2->SetSharedMaterial(&shared);
  EXPECT_EQ(r1->drawMaterial(), &shared);

  // The mere call makes the copy, even if nothing is changed afterwards; code that only wants to
  // look uses drawMaterial().
  Material* own = r1->material();
  EXPECT_EQ(r1->material(), own) << "the copy is made once";
  EXPECT_NE(own, &shared);
  EXPECT_EQ(own->color(), Color::Blue()) << "copied from the shared material";
  own->SetColor(Color::Red());
  EXPECT_EQ(shared.color(), Color::Blue()) << "other renderers keep the shared look";
  EXPECT_EQ(r2->drawMaterial()->color(), Color::Blue());
  EXPECT_EQ(r1->drawMaterial(), own);

  r1->SetSharedMaterial(&shared);
  EXPECT_FALSE(r1->hasMaterialInstance()) << "assigning a shared material drops the copy";
  // Without any material the copy starts from the renderer's default.
  auto* r3 = GameObject::Create("c")->AddComponent<MeshRenderer>();
  // drawMaterial() makes nothing and may return null, whereas material() on the next line creates
  // a white one.
  EXPECT_EQ(r3->drawMaterial(), nullptr);
  EXPECT_EQ(r3->material()->color(), Color::White());
}

}  // namespace
}  // namespace quorb::platform
