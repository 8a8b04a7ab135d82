#pragma once
// The templates of the chests on the play field, made from their content table
// (tables/field_chests.json): the souls that fly to a chest, the wave at a chest when one
// lands, the rewards, and the chests, each with the effect components that animate it.
//
// The composition root calls FieldChestTemplates::Register(templates) once per engine, before
// the level templates are read (they place chests by name). The pool's settings list the combo
// soul, the rewards and the waves; the ball components table names the colour souls.
namespace quorb {

namespace platform {
class TemplateRegistry;
}  // namespace platform

struct FieldChestsTable;

class FieldChestTemplates {
 public:
  static constexpr const char* SPRITE_SOUL_GLOW = "sprites/soul_glow.png";
  static constexpr const char* SPRITE_DONE = "sprites/chest_done.png";
  static constexpr const char* SPRITE_RAYS = "sprites/chest_rays.png";
  static constexpr const char* SPRITE_GLINT = "sprites/chest_glint.png";

  // The assets' table; a table that cannot be read registers nothing (logged), and the levels
  // that place chests are then refused with the template's name.
  static void Register(platform::TemplateRegistry& templates);
  static void Register(platform::TemplateRegistry& templates, const FieldChestsTable& table);
};

}  // namespace quorb
