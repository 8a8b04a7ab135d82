/*
 * Draws a frame onto the current surface. Render takes the cameras in depth order and for each one
 * gathers meshes, spheres and sprites as draw items, sorts them and draws runs of like items as
 * instanced batches. Lines, particles and text meshes follow as quads built on the CPU; the
 * background goes in behind the first camera's scene and the UI goes on top at the end. The
 * builders read the camera vectors, lights and scratch arrays kept in Impl, so Render has to set
 * those first. Init must succeed with a GL context current, and a surface must be set, before
 * OnRender draws.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <ctime>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/render/BackgroundImage.h"
#include "platform/render/Camera.h"
#include "platform/render/GlLibrary.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshCache.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QuadBuffer.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Utf8.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawList.h"

// Index of this file
// [SECTION] Shaders
// [SECTION] Frame state
// [SECTION] Set-up
// [SECTION] Meshes, spheres and sprites
// [SECTION] Lines, particles and text meshes
// [SECTION] Background and UI
// [SECTION] Frame

namespace quorb::platform {
namespace {

// [SECTION] Shaders

constexpr int kMaxLights = 4;

// This goes ahead of the sphere and mesh fragment bodies, which call Shade; the sphere body also
// takes uCameraPos from here. The array length 4 has to match kMaxLights. A positional light fades
// to nothing at its range: with range 10 and distance 5, x is 0.5 and the light arrives at a
// quarter strength. A directional light does not fade.
constexpr const char* kLighting = R"(
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPos[4];    // xyz: position (w = 1) or the direction the light travels (w = 0)
uniform vec4 uLightColor[4];  // rgb: colour times intensity, a: range
vec3 Shade(vec3 base, vec3 n, vec3 worldPos, float gloss) {
  vec3 v = normalize(uCameraPos - worldPos);
  // Meshes from content may wind either way: light the side that faces the viewer.
  if (dot(n, v) < 0.0) n = -n;
  vec3 c = uAmbient * base;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l;
    float att = 1.0;
    if (uLightPos[i].w == 0.0) {
      l = -uLightPos[i].xyz;
    } else {
      vec3 d = uLightPos[i].xyz - worldPos;
      float dist = length(d);
      l = d / max(dist, 1e-4);
      float x = clamp(1.0 - dist / max(uLightColor[i].a, 1e-4), 0.0, 1.0);
      att = x * x;
    }
    float ndl = max(dot(n, l), 0.0);
    // A fixed highlight exponent of 32 by squaring: pow() costs a software rasteriser dearly.
    float s = max(dot(n, normalize(l + v)), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s;
    float specular = ndl > 0.0 ? s * gloss * 0.5 : 0.0;
    c += uLightColor[i].rgb * att * (base * ndl + vec3(specular));
  }
  return c;
}
)";

// Per-instance inputs, in the order AddMeshInstance fills MeshInstance: model columns, normal
// matrix columns, colour, emission, UV scale and offset, parameters. Locations start at 4 because
// the mesh shader's own vertex attributes occupy 0 to 3.
constexpr const char* kInstanceInputs = R"(
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iEmission;
layout(location = 13) in vec4 iUvST;
layout(location = 14) in vec4 iParams;
)";

// Shaders come in two builds: with a texture, and without one (no sampling, and for spheres
// no texture coordinates either), since software rasterisers pay for every instruction per
// pixel.
constexpr const char* kTextured = "#define TEXTURED 1\n";

// The normal leaves here without unit length, since the normal matrix may scale it; the fragment
// shader normalises it after interpolation. Emission and parameters are the same over a whole
// instance, so they are passed flat.
constexpr const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vEmission;
flat out vec2 vParams;
void main() {
  mat4 m = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 w = m * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * iUvST.xy + iUvST.zw;
  vColor = aColor * iColor;
  vEmission = iEmission.rgb;
  vParams = iParams.xy;
  gl_Position = uViewProj * w;
}
)";

// vParams.x chooses lit or unlit per instance, so both kinds can share a program and even a batch;
// vParams.y is the gloss. Emission is added after lighting, so it shows in the dark and on unlit
// materials too.
constexpr const char* kMeshFs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vEmission;
flat in vec2 vParams;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 base = texture(uTex, vUv) * vColor;
#else
  vec4 base = vColor;
#endif
  vec3 rgb = vParams.x > 0.5 ? Shade(base.rgb, normalize(vNormal), vWorld, vParams.y) : base.rgb;
  fragColor = vec4(rgb + vEmission, base.a);
}
)";

// Spheres are drawn as camera-facing quads whose pixels cast a ray at the object-space sphere
// (diameter 1): an exact outline and depth for two triangles, where a mesh sphere that looks
// round costs a hundred or more. Any affine transform (squash and stretch too) works because
// the ray is taken into object space.
constexpr const char* kSphereVs = R"(
layout(location = 0) in vec3 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uCameraUp;
out vec3 vRayWorld;     // from the camera to this point of the quad
out vec3 vRayObject;    // the same in the sphere's object space (linear, so it interpolates)
flat out vec3 vOrigin;  // the camera in object space
flat out vec3 vN0;
flat out vec3 vN1;
flat out vec3 vN2;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec2 vParams;
flat out vec4 vUvST;
void main() {
  vec3 c = iModel3.xyz;
  float r = 0.5 * max(length(iModel0.xyz), max(length(iModel1.xyz), length(iModel2.xyz)));
  vec3 f = c - uCameraPos;
  float d = length(f);
  f /= max(d, 1e-5);
  vec3 side = cross(uCameraUp, f);
  side = length(side) > 1e-4 ? normalize(side) : vec3(1.0, 0.0, 0.0);
  vec3 up = cross(f, side);
  // Half-size of the outline in the plane through the centre: the tangent cone's radius there.
  float s = d > r * 1.001 ? r * d / sqrt(d * d - r * r) * 1.02 : 0.0;
  vec3 w = c + (side * aCorner.x + up * aCorner.y) * s;
  // The inverse of the model's 3×3 part is the transpose of the normal matrix.
  mat3 n = mat3(iNormal0, iNormal1, iNormal2);
  mat3 inv = transpose(n);
  vRayWorld = w - uCameraPos;
  vRayObject = inv * vRayWorld;
  vOrigin = inv * (uCameraPos - c);
  vN0 = iNormal0; vN1 = iNormal1; vN2 = iNormal2;
  vColor = iColor;
  vEmission = iEmission.rgb;
  vParams = iParams.xy;
  vUvST = iUvST;
  gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Solves a·t² + 2b·t + c = 0 and takes the smaller root, the side nearer the camera. The ray
// direction is not unit length, hence the division by a. On a sphere centred at the origin the hit
// point is also the normal direction. Longitude gives u and latitude gives v: the point (0, 0,
// 0.5) maps to (0.5, 0.5), and (0.5, 0, 0) to u = 0.75. Writing the hit point's own depth lets
// spheres intersect other geometry as round bodies, not as flat quads.
constexpr const char* kSphereFs = R"(
in vec3 vRayWorld;
in vec3 vRayObject;
flat in vec3 vOrigin;
flat in vec3 vN0;
flat in vec3 vN1;
flat in vec3 vN2;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec2 vParams;
flat in vec4 vUvST;
uniform mat4 uViewProj;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  // The ray camera + t·(quad point − camera) against the object-space sphere of radius 0.5.
  vec3 rd = vRayObject;
  float a = dot(rd, rd), b = dot(vOrigin, rd), c = dot(vOrigin, vOrigin) - 0.25;
  float disc = b * b - a * c;
  if (disc < 0.0) discard;
  float t = (-b - sqrt(disc)) / a;
  vec3 pObj = vOrigin + t * rd;
  vec3 pW = uCameraPos + t * vRayWorld;  // affine maps keep the ray parameter
  vec3 n = normalize(mat3(vN0, vN1, vN2) * pObj);
#ifdef TEXTURED
  vec2 uv = vec2(0.5 + atan(pObj.x, pObj.z) * 0.15915494, 0.5 + asin(clamp(pObj.y * 2.0, -1.0, 1.0)) * 0.31830989);
  vec4 base = texture(uTex, uv * vUvST.xy + vUvST.zw) * vColor;
#else
  vec4 base = vColor;
#endif
  vec3 rgb = vParams.x > 0.5 ? Shade(base.rgb, n, pW, vParams.y) : base.rgb;
  fragColor = vec4(rgb + vEmission, base.a);
  vec4 clip = uViewProj * vec4(pW, 1.0);
  gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
}
)";

// Positions may be in whatever space uViewProj takes: DrawQuads passes the camera matrix for world
// quads, a pixel projection for the UI, and identity for the background, whose corners are already
// in clip space.
constexpr const char* kUnlitVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// There is no untextured build here, so a plain-coloured quad also needs a texture bound to
// sample.
constexpr const char* kUnlitFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

// GLSL wants the version line before anything else, so it is added here and the parts must not
// carry one. Parts are joined in the order given: a define or declaration has to come before the
// part that uses it.
std::string Source(std::initializer_list<const char*> parts) {
  std::string s = "#version 330 core\n";
  for (const char* p : parts) s += p;
  return s;
}

// [SECTION] Frame state

struct LitUniforms {
  // GL ignores writes to location -1, so a uniform that a program lacks can be set without harm.
  GLint viewProj = -1, cameraPos = -1, cameraUp = -1, ambient = -1, lightCount = -1, lightPos = -1, lightColor = -1,
        tex = -1;
  // Locations belong to one linked program, so each lit program needs its own set, looked up after
  // it has been built.
  void Find(const ShaderProgram& p) {
    viewProj = p.Uniform("uViewProj");
    cameraPos = p.Uniform("uCameraPos");
    cameraUp = p.Uniform("uCameraUp");
    ambient = p.Uniform("uAmbient");
    lightCount = p.Uniform("uLightCount");
    lightPos = p.Uniform("uLightPos");
    lightColor = p.Uniform("uLightColor");
    tex = p.Uniform("uTex");
  }
};

// One mesh, sphere or sprite to draw this frame.
struct DrawItem {
  // BuildItems drops the item if this still has no indices once the renderer's mesh has been
  // looked up.
  GpuMesh mesh;
  GLuint texture = 0;
  // Chooses the ray-cast sphere programs; the mesh is then only the quad they are drawn on.
  bool sphere = false;
  bool mirrored = false;  // a negative scale turns the winding over
  Material::BlendMode blend = Material::BlendMode::Opaque;
  Material::CullMode cull = Material::CullMode::Off;
  int order = 0;       // transparent: render queue or sorting order, drawn in increasing order
  float depth = 0;     // along the camera's forward axis
  // Index into Impl::instances, in build order. DrawItems follows it after sorting to put the
  // instance data in the same order as the items.
  std::uint32_t instance = 0;
};

// CPU time of this thread: what the renderer costs, whatever else the machine is doing.
double ThreadCpuMs() {
  // Zeroed so that a failed clock call yields 0 and not garbage. Two seconds and 500,000 ns come
  // out as 2000.5 ms; callers use only the difference between two readings.
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Must compare each piece of state that DrawItems takes from the first item of a batch; otherwise
// later items would be drawn with the wrong state. Colour, emission, UVs and lit or unlit travel
// per instance and need no check. Order and depth are left out as well, because instances are
// drawn in sequence and blending still comes out in sorted order.
bool SameBatch(const DrawItem& a, const DrawItem& b) {
  return a.mesh.vao == b.mesh.vao && a.texture == b.texture && a.sphere == b.sphere && a.blend == b.blend &&
         a.cull == b.cull && a.mirrored == b.mirrored;
}

Color Mul(Color a, Color b) { return a * b; }

void Store(float* out, Color c) {
  out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a;
}

// Built on first use and kept until the program ends, so the reference stays valid for callers.
const Material& DefaultLit() {
  static const Material m("Default-Lit", Material::Shader::Lit);
  return m;
}

// A layer outside 0 to 31 has no bit in the mask and is always drawn; the range test also keeps
// the shift within the mask's width. With mask 0b101, layers 0 and 2 are drawn and layer 1 is not.
bool InMask(const Camera& cam, const GameObject& go) {
  const int layer = go.layer;
  return layer < 0 || layer > 31 || ((cam.cullingMask >> layer) & 1u) != 0;
}

}  // namespace

// Everything behind RenderSystem. The surface, UI list and atlas are borrowed pointers that must
// outlive their use here. The vectors are cleared and refilled, not freed, so their capacity
// carries over from frame to frame.
struct RenderSystem::Impl {
  bool initialised = false;
  RenderSurface* surface = nullptr;
  const UiDrawList* ui = nullptr;
  const GlyphAtlas* atlas = nullptr;
  RenderStats stats;
  // Raised at the start of each Render, so the first frame is 1. The mesh cache gets it with each
  // lookup and again in EndFrame.
  std::uint64_t frame = 0;

  // Mesh, textured mesh, sphere, textured sphere.
  ShaderProgram litPrograms[4];
  // Entry i holds the locations of litPrograms[i]; the two arrays are always indexed together.
  LitUniforms litUniforms[4];
  ShaderProgram unlitProgram;
  GLint unlitViewProj = -1, unlitTex = -1;
  MeshCache meshes;
  TextureCache textures;
  // Kept apart because they are built at different times: the background once a frame, the world
  // quads again for each camera, the UI once after the last camera.
  QuadBuffer backgroundQuads, worldQuads, uiQuads;
  GLuint instanceBuffer = 0;
  // The size allocated for instanceBuffer on the GPU, not the bytes in use.
  std::size_t instanceBytes = 0;

  // A copy of the camera list, so that sorting by depth leaves the order of Camera::allCameras()
  // alone.
  std::vector<Camera*> cameras;
  std::vector<DrawItem> items;
  // The first is in build order and the second in draw order; only the second is uploaded.
  std::vector<MeshInstance> instances, sortedInstances;
  // Four floats per light, laid out as uLightPos and uLightColor expect. Entries beyond lightCount
  // may be left over from an earlier frame; the shader's loop stops before them.
  float lightPos[kMaxLights * 4] = {};
  float lightColor[kMaxLights * 4] = {};
  int lightCount = 0;

  // Per camera
  Mat4 viewProj;
  // World-space position and axes of the camera being drawn. Depth sorting and the building of
  // lines and particles read them, so they must be set before BuildItems and BuildWorldQuads run.
  Vec3 camPos, camForward, camRight, camUp;

  ~Impl() {
    // The GL context must still be current when this is destroyed.
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
  }

  // Gives the default atlas when none was set. The atlas may still be unloaded, which is why the
  // text builders check loaded() first.
  const GlyphAtlas& Atlas() const { return atlas ? *atlas : GlyphAtlas::Default(); }

  bool Init(std::string* error);
  void CollectLights(Color ambient);
  void SetLitUniforms(const LitUniforms& u, Color ambient);
  void BuildItems(const Camera& cam);
  void AddMeshInstance(DrawItem item, const Mat4& model, const Material& m, Color tint, Vec2 uvScale, Vec2 uvOffset);
  void DrawItems(Color ambient);
  void BuildWorldQuads(const Camera& cam);
  void AddLine(const LineRenderer& line);
  void AddParticles(const ParticleSystem& ps);
  void AddTextMesh(const TextMesh& text);
  void BuildBackground(int w, int h);
  void BuildUi(const UiDrawList& list, float scaleX, float scaleY, int pixelHeight);
  void AddUiText(const UiDrawCommand& cmd, QuadBuffer::Clip clip);
  void AddUiRect(const UiDrawCommand& cmd, float fill);
  void AddUiRadialFill(const UiDrawCommand& cmd, float fill);
  void DrawQuads(QuadBuffer& quads, const Mat4& matrix);
  void Render(Color ambient);
};

// [SECTION] Set-up

bool RenderSystem::Impl::Init(std::string* error) {
  const char* names[4] = {"mesh", "textured mesh", "sphere", "textured sphere"};
  for (int i = 0; i < 4; ++i) {
    // Index 2 adds the sphere and index 1 the texture, so 3 is the textured sphere. DrawItems
    // computes its variant the same way, and the two must agree.
    const bool sphere = i >= 2, textured = i % 2 == 1;
    const std::string vs = Source({kInstanceInputs, sphere ? kSphereVs : kMeshVs});
    // The define leads because the body tests it, and the lighting comes before the body because
    // the body calls Shade.
    const std::string fs = Source({textured ? kTextured : "", kLighting, sphere ? kSphereFs : kMeshFs});
    // On failure initialised stays false, so OnRender keeps doing nothing and a later Init starts
    // again from the first program.
    if (!litPrograms[i].Build(names[i], vs, fs, error)) return false;
    litUniforms[i].Find(litPrograms[i]);
  }
  if (!unlitProgram.Build("unlit", Source({kUnlitVs}), Source({kUnlitFs}), error)) return false;
  unlitViewProj = unlitProgram.Uniform("uViewProj");
  unlitTex = unlitProgram.Uniform("uTex");
  meshes.Init();
  textures.Init();
  backgroundQuads.Init();
  worldQuads.Init();
  uiQuads.Init();
  glGenBuffers(1, &instanceBuffer);
  // A starting size that avoids early reallocations; larger scenes simply grow the vectors.
  items.reserve(1024);
  instances.reserve(1024);
  sortedInstances.reserve(1024);
  cameras.reserve(8);
  // GL holds on to an error until it is read, so this one check covers the set-up calls above. It
  // can also report an error that earlier GL code left unread.
  if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
    if (error) *error = "GL error " + std::to_string(e) + " while setting up the renderer";
    return false;
  }
  // Set last, so that it stands for a complete set-up.
  initialised = true;
  return true;
}

void RenderSystem::Impl::CollectLights(Color ambient) {
  (void)ambient;
  // Lights are gathered once per frame and shared by the cameras; a camera's culling mask has no
  // effect on them.
  lightCount = 0;
  // Directional lights first: they light everything, so they matter most when lights are cut.
  for (int pass = 0; pass < 2; ++pass)
    for (const Light* l : Light::all()) {
      // Leaves the list for this pass only; if the array is already full, the second pass stops
      // here at its first light. With three directional and two point lights, the first point
      // light gets the last place and the other is dropped.
      if (lightCount == kMaxLights) break;
      const bool directional = l->type == Light::Type::Directional;
      // The first pass keeps directional lights and the second keeps the others. Lights with no
      // intensity take up no place.
      if ((pass == 0) != directional || l->intensity <= 0) continue;
      const Transform* t = l->transform();
      const Vec3 v = directional ? t->forward() : t->position();
      float* p = &lightPos[lightCount * 4];
      // The fourth component tells the shader how to read the first three: 0 for a direction, 1
      // for a position.
      p[0] = v.x; p[1] = v.y; p[2] = v.z; p[3] = directional ? 0.0f : 1.0f;
      float* c = &lightColor[lightCount * 4];
      c[0] = l->color.r * l->intensity; c[1] = l->color.g * l->intensity; c[2] = l->color.b * l->intensity;
      c[3] = l->range;
      ++lightCount;
    }
  // Needs the scene to have no lights at all. Lights that are present but at zero intensity do not
  // bring in this default, so a scene with its lights turned down goes dark apart from ambient and
  // emission.
  if (lightCount == 0 && Light::all().empty()) {
    // A scene without lights still shows its shapes: a soft light from above the viewer's left.
    const Vec3 d = Vec3{0.35f, -0.6f, 0.7f}.Normalized();
    lightPos[0] = d.x; lightPos[1] = d.y; lightPos[2] = d.z; lightPos[3] = 0;
    lightColor[0] = lightColor[1] = lightColor[2] = 0.8f;
    lightColor[3] = 0;
    lightCount = 1;
  }
}

// glUniform calls write to the program in use, so the caller must have called Use on the program
// that u was looked up from.
void RenderSystem::Impl::SetLitUniforms(const LitUniforms& u, Color ambient) {
  // Not transposed: Mat4 is indexed column first, with the translation in m[3], which is the
  // layout GL expects.
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, &viewProj.m[0][0]);
  glUniform3f(u.cameraPos, camPos.x, camPos.y, camPos.z);
  if (u.cameraUp >= 0) glUniform3f(u.cameraUp, camUp.x, camUp.y, camUp.z);
  glUniform3f(u.ambient, ambient.r, ambient.g, ambient.b);
  glUniform1i(u.lightCount, lightCount);
  glUniform4fv(u.lightPos, kMaxLights, lightPos);
  glUniform4fv(u.lightColor, kMaxLights, lightColor);
  // Texture unit 0, the one DrawItems makes active before binding textures.
  glUniform1i(u.tex, 0);
}

// [SECTION] Meshes, spheres and sprites

void RenderSystem::Impl::AddMeshInstance(DrawItem item, const Mat4& model, const Material& m, Color tint,
                                         Vec2 uvScale, Vec2 uvOffset) {
  // The item comes by value with its mesh, texture and state chosen by the caller; mirrored,
  // instance and depth are worked out here from the model matrix.
  MeshInstance inst;
  std::copy(&model.m[0][0], &model.m[0][0] + 16, inst.model);
  // Normals go through the inverse transpose of the 3×3 part: its columns are the cross
  // products of the other two columns over the determinant.
  const Vec3 a{model.m[0][0], model.m[0][1], model.m[0][2]}, b{model.m[1][0], model.m[1][1], model.m[1][2]},
      cc{model.m[2][0], model.m[2][1], model.m[2][2]};
  const Vec3 bc = Vec3::Cross(b, cc), ca = Vec3::Cross(cc, a), ab = Vec3::Cross(a, b);
  // The triple product a · (b × c), negative when the transform mirrors. For a scale of (2, 1, 1)
  // it is 2 and the first normal column becomes (0.5, 0, 0), so normals tilt away from the
  // stretched axis as they should.
  const float det = Vec3::Dot(a, bc);
  // A transform flattened to zero on an axis has no inverse; zero columns keep infinities out of
  // the instance data.
  const float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
  const Vec3 cols[3] = {bc * inv, ca * inv, ab * inv};
  for (int k = 0; k < 3; ++k) {
    // Each column takes four floats here, although the shader reads it as a vec3; the fourth is
    // padding.
    inst.normal[k * 4] = cols[k].x;
    inst.normal[k * 4 + 1] = cols[k].y;
    inst.normal[k * 4 + 2] = cols[k].z;
    inst.normal[k * 4 + 3] = 0;
  }
  Store(inst.color, Mul(m.color(), tint));
  Store(inst.emission, m.GetColor(Material::kEmissionColor));
  inst.uvST[0] = uvScale.x; inst.uvST[1] = uvScale.y; inst.uvST[2] = uvOffset.x; inst.uvST[3] = uvOffset.y;
  inst.params[0] = m.shader == Material::Shader::Lit ? 1.0f : 0.0f;
  inst.params[1] = Mathf::Clamp01(m.GetFloat(Material::kGlossiness));
  inst.params[2] = inst.params[3] = 0;
  item.mirrored = det < 0;
  // Must be read before the push below, while size() is still the index this instance will get.
  item.instance = static_cast<std::uint32_t>(instances.size());
  // Measured at the object's origin, not at its nearest point: an object at z = 10 seen from z = 2
  // along +z has depth 8. Large see-through objects are therefore sorted by their origin alone.
  item.depth = Vec3::Dot(Vec3{model.m[3][0], model.m[3][1], model.m[3][2]} - camPos, camForward);
  instances.push_back(inst);
  items.push_back(item);
}

// Runs once per camera, because the culling mask and depth differ between cameras. Items and
// instances are cleared together, since items hold indices into instances.
void RenderSystem::Impl::BuildItems(const Camera& cam) {
  items.clear();
  instances.clear();
  for (const MeshRenderer* r : MeshRenderer::all()) {
    if (!InMask(cam, *r->gameObject())) continue;
    DrawItem item;
    const BuiltinMesh b = r->builtinMesh();
    if (b == BuiltinMesh::Sphere) {
      item.sphere = true;
      item.mesh = meshes.impostorQuad();
    } else if (b != BuiltinMesh::None) {
      item.mesh = meshes.Builtin(b);
    } else if (const MeshData* data = r->meshData()) {
      item.mesh = meshes.Get(*data, frame);
    }
    // Catches a renderer without a mesh as well as an empty one, before a material or texture is
    // looked up.
    if (item.mesh.indexCount == 0) continue;
    const Material& m = r->drawMaterial() ? *r->drawMaterial() : DefaultLit();
    item.texture = textures.Get(m.mainTexture()).id;
    item.blend = m.blendMode;
    // The sphere's quad is turned to the camera in the shader, so its winding says nothing about
    // the object and culling could remove it.
    item.cull = item.sphere ? Material::CullMode::Off : m.cullMode;
    item.order = m.renderQueue;
    AddMeshInstance(item, r->transform()->localToWorldMatrix(), m, Color::White(), m.GetTextureScale(Material::kMainTex),
                    m.mainTextureOffset());
  }
  for (SpriteRenderer* s : SpriteRenderer::all()) {
    if (!InMask(cam, *s->gameObject())) continue;
    static const Material kSpriteDefault = [] {
      Material m("Default-Sprite", Material::Shader::Unlit);
      m.blendMode = Material::BlendMode::Transparent;
      return m;
    }();
    const Material& m = s->drawMaterial() ? *s->drawMaterial() : kSpriteDefault;
    // The sprite's own picture wins; the material's texture is used only when the sprite names
    // none.
    const Texture& tex = textures.Get(s->sprite.empty() ? m.mainTexture() : s->sprite);
    // Without a usable value, 100 pixels make one unit, so a 200-pixel-wide texture is 2 units
    // wide. Width and height fall back to the texture separately, so one of them can be fixed and
    // the other left to it.
    const float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    const float w = s->size.x > 0 ? s->size.x : static_cast<float>(tex.width) / ppu;
    const float h = s->size.y > 0 ? s->size.y : static_cast<float>(tex.height) / ppu;
    // The size is applied before the object's own transform. A flip is a negative scale: one
    // flipped axis changes the sign of the determinant, and two cancel out.
    const Mat4 model = s->transform()->localToWorldMatrix() *
                       Mat4::TRS({}, Quat::Identity(), {s->flipX ? -w : w, s->flipY ? -h : h, 1});
    DrawItem item;
    item.mesh = meshes.Builtin(BuiltinMesh::Quad);
    item.texture = tex.id;
    // Sprites are see-through at their edges whatever the material says.
    item.blend = m.blendMode == Material::BlendMode::Opaque ? Material::BlendMode::Transparent : m.blendMode;
    // Adding the render queue puts sprites and see-through meshes on one scale, so they can be
    // ordered against each other.
    item.order = s->sortingOrder + m.renderQueue;
    // The UV rectangle is passed as scale and offset: from (0.25, 0) to (0.5, 1) gives scale
    // (0.25, 1) and offset (0.25, 0).
    AddMeshInstance(item, model, m, s->color, s->uvMax - s->uvMin, s->uvMin);
  }
}

// Sorts one camera's items, uploads their instances in that order, then issues one draw per run of
// equal state. Opaque items come first so that the depth buffer is complete when see-through ones
// are tested against it.
void RenderSystem::Impl::DrawItems(Color ambient) {
  if (items.empty()) return;
  const double sortStarted = ThreadCpuMs();
  auto opaqueEnd = std::partition(items.begin(), items.end(),
                                  [](const DrawItem& i) { return i.blend == Material::BlendMode::Opaque; });
  // Opaque: grouped by what can share one instanced draw.
  std::sort(items.begin(), opaqueEnd, [](const DrawItem& a, const DrawItem& b) {
    // These keys are the fields of SameBatch except blend, which is Opaque for this whole range,
    // so items that can share a draw end up side by side.
    if (a.sphere != b.sphere) return a.sphere;
    if (a.mesh.vao != b.mesh.vao) return a.mesh.vao < b.mesh.vao;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (a.cull != b.cull) return a.cull < b.cull;
    return a.mirrored < b.mirrored;
  });
  // See-through: back to front within each order, so blending composes correctly.
  std::sort(opaqueEnd, items.end(), [](const DrawItem& a, const DrawItem& b) {
    // See-through items are not grouped by state, as that would break the depth order; they share
    // a draw only when neighbours happen to match.
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  // Puts the instance data in draw order, so that the batch of items i to j is the same range of
  // the buffer.
  sortedInstances.clear();
  for (const DrawItem& i : items) sortedInstances.push_back(instances[i.instance]);
  stats.buildMilliseconds += ThreadCpuMs() - sortStarted;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  const std::size_t bytes = sortedInstances.size() * sizeof(MeshInstance);
  // Grows by half as much again to avoid a new allocation for each small increase: needing room
  // for 100 instances allocates 150. The old contents can go, because the data is written from the
  // start for each camera.
  if (bytes > instanceBytes) {
    instanceBytes = bytes * 3 / 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sortedInstances.data());

  // Begins as null on each call because the camera's uniforms have changed and DrawQuads may have
  // bound the unlit program since.
  const ShaderProgram* bound = nullptr;
  glActiveTexture(GL_TEXTURE0);
  const auto opaqueCount = static_cast<std::size_t>(opaqueEnd - items.begin());
  // Each turn finds the end of the run that starts at i and draws it whole. If items 0 and 1 match
  // and 2 differs, the result is two draws, with two instances and one.
  for (std::size_t i = 0; i < items.size();) {
    std::size_t j = i + 1;
    while (j < items.size() && (j < opaqueCount) == (i < opaqueCount) && SameBatch(items[i], items[j])) ++j;
    const DrawItem& first = items[i];
    // Sampling the white texture would only multiply by one, so those items take the cheaper
    // program without a texture.
    const int variant = (first.sphere ? 2 : 0) + (first.texture != textures.white().id ? 1 : 0);
    const ShaderProgram* program = &litPrograms[variant];
    if (program != bound) {
      program->Use();
      SetLitUniforms(litUniforms[variant], ambient);
      bound = program;
    }
    ApplyBlend(first.blend);
    // See-through items are tested against depth but do not write it, so one does not cut away
    // another that is blended later.
    glDepthMask(first.blend == Material::BlendMode::Opaque ? GL_TRUE : GL_FALSE);
    if (first.cull == Material::CullMode::Off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(first.cull == Material::CullMode::Back ? GL_BACK : GL_FRONT);
      // The projection keeps the camera's handedness, so clockwise on screen is clockwise as
      // seen; a mirrored object turns its triangles over.
      glFrontFace(first.mirrored ? GL_CCW : GL_CW);
    }
    glBindTexture(GL_TEXTURE_2D, first.texture);
    glBindVertexArray(first.mesh.vao);
    // The draw call counts instances from 0, so the attributes are pointed at this batch's first
    // instance instead. Attribute pointers are kept in the vertex array, hence the mesh's array is
    // bound first.
    first.mesh.BindInstances(instanceBuffer, static_cast<std::uint32_t>(i));
    const auto count = static_cast<GLsizei>(j - i);
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    stats.instances += static_cast<std::uint32_t>(count);
    stats.triangles += first.mesh.triangles() * static_cast<std::uint32_t>(count);
    i = j;
  }
  // Restores what the quads drawn next expect: they have no fixed winding, so culling must be off.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

// [SECTION] Lines, particles and text meshes

void RenderSystem::Impl::AddLine(const LineRenderer& line) {
  // Turns the path into one camera-facing quad per segment. Width, colour and the U coordinate
  // follow the distance covered along the path, not the point's index, so unevenly spaced points
  // still give an even gradient.
  const auto& pts = line.positions();
  const size_t n = pts.size();
  if (n < 2) return;
  static const Material kLineDefault = [] {
    Material m("Default-Line", Material::Shader::Unlit);
    m.blendMode = Material::BlendMode::Transparent;
    return m;
  }();
  const Material& m = line.drawMaterial() ? *line.drawMaterial() : kLineDefault;
  worldQuads.SetState(textures.Get(m.mainTexture()).id, m.blendMode);
  const Mat4 toWorld = line.useWorldSpace ? Mat4::Identity() : line.transform()->localToWorldMatrix();
  // Wraps round, so with four points world(4) is the first one and world(0 + 4 - 1) the last. This
  // closes a loop without special cases.
  auto world = [&](size_t i) { return toWorld.MultiplyPoint(pts[i % n]); };
  float total = 0;
  // Four points make three segments, or four when the line closes on itself.
  const size_t segments = line.loop ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) total += Vec3::Distance(world(i), world(i + 1));
  // All the points coincide; the fractions below would divide by zero.
  if (total <= 0) return;
  const Color tint = m.color();
  // Half the band's width at point i, across both the path and the line of sight. The direction
  // runs from the previous point to the next one, so two segments meeting at an inner point get
  // the same offset there and join without a gap. The ends of an open line use their single
  // neighbour.
  auto side = [&](size_t i, float frac) {
    const Vec3 p = world(i);
    const Vec3 prev = (i == 0 && !line.loop) ? p : world(i + n - 1);
    const Vec3 next = (i + 1 >= n && !line.loop) ? p : world(i + 1);
    const Vec3 dir = (next - prev).Normalized();
    Vec3 s = Vec3::Cross(dir, camPos - p).Normalized();
    // The cross product vanishes where the path runs straight towards the camera or doubles back
    // on itself; the camera's right axis still gives the band a width there.
    if (s.SqrMagnitude() < 1e-12f) s = camRight;
    return s * (Mathf::LerpUnclamped(line.startWidth, line.endWidth, frac) * 0.5f);
  };
  float along = 0;
  for (size_t i = 0; i < segments; ++i) {
    const Vec3 a = world(i), b = world(i + 1);
    const float len = Vec3::Distance(a, b);
    // For segments of length 1 and 3 the second starts at 0.25, not at one half.
    const float fa = along / total, fb = (along + len) / total;
    along += len;
    const Vec3 sa = side(i, fa), sb = side((i + 1) % n, fb);
    const Color ca = Color::Lerp(line.startColor, line.endColor, fa) * tint;
    const Color cb = Color::Lerp(line.startColor, line.endColor, fb) * tint;
    // The corners must be written before the next AddQuad, since the vector behind them may move
    // when it grows.
    UnlitVertex* v = worldQuads.AddQuad();
    const Vec3 p0 = a - sa, p1 = a + sa, p2 = b + sb, p3 = b - sb;
    v[0] = QuadBuffer::Vertex(p0.x, p0.y, p0.z, fa, 0, ca);
    v[1] = QuadBuffer::Vertex(p1.x, p1.y, p1.z, fa, 1, ca);
    v[2] = QuadBuffer::Vertex(p2.x, p2.y, p2.z, fb, 1, cb);
    v[3] = QuadBuffer::Vertex(p3.x, p3.y, p3.z, fb, 0, cb);
  }
}

// Draws each particle as a square spanned by the camera's right and up axes, so it faces the view
// from any angle. Particles go out in list order, without depth sorting.
void RenderSystem::Impl::AddParticles(const ParticleSystem& ps) {
  if (ps.particles().empty()) return;
  static const Material kParticleDefault = [] {
    Material m("Default-Particle", Material::Shader::Unlit);
    m.blendMode = Material::BlendMode::Additive;
    return m;
  }();
  const Material& m = ps.drawMaterial() ? *ps.drawMaterial() : kParticleDefault;
  const GLuint tex = m.mainTexture().empty() ? textures.softCircle().id : textures.Get(m.mainTexture()).id;
  // A soft spot needs blending even on an opaque material.
  worldQuads.SetState(tex, m.blendMode == Material::BlendMode::Opaque ? Material::BlendMode::Transparent : m.blendMode);
  const bool local = ps.main.simulationSpace == ParticleSystem::SimulationSpace::Local;
  // In local space only the centre goes through the transform, so scaling the object spreads the
  // particles out but does not enlarge them.
  const Mat4 toWorld = local ? ps.transform()->localToWorldMatrix() : Mat4::Identity();
  const Color tint = m.color();
  const auto& ol = ps.overLifetime;
  for (const ParticleSystem::Particle& p : ps.particles()) {
    const float t = p.age / p.lifetime;
    // Half the edge length: size 2 shrinking from 1 to 0 is at half its life 2 × 0.5 × 0.5 = 0.5,
    // a square one unit wide.
    const float half = p.size * Mathf::LerpUnclamped(ol.sizeStart, ol.sizeEnd, t) * 0.5f;
    const Color c = p.color * Color::Lerp(ol.colorStart, ol.colorEnd, t) * tint;
    const Vec3 centre = local ? toWorld.MultiplyPoint(p.position) : p.position;
    const Vec3 r = camRight * half, u = camUp * half;
    const Vec3 q0 = centre - r - u, q1 = centre + r - u, q2 = centre + r + u, q3 = centre - r + u;
    UnlitVertex* v = worldQuads.AddQuad();
    v[0] = QuadBuffer::Vertex(q0.x, q0.y, q0.z, 0, 0, c);
    v[1] = QuadBuffer::Vertex(q1.x, q1.y, q1.z, 1, 0, c);
    v[2] = QuadBuffer::Vertex(q2.x, q2.y, q2.z, 1, 1, c);
    v[3] = QuadBuffer::Vertex(q3.x, q3.y, q3.z, 0, 1, c);
  }
}

// Lays the text out in the object's own plane with y up, in two passes: the first finds the widest
// line and the line count, which the anchor needs, and the second places the glyphs.
void RenderSystem::Impl::AddTextMesh(const TextMesh& tm) {
  const GlyphAtlas& a = Atlas();
  if (tm.text.empty() || !a.loaded() || tm.characterSize <= 0) return;
  const Material* mat = tm.drawMaterial();
  const Color c = tm.color * (mat ? mat->color() : Color::White());
  worldQuads.SetState(textures.Glyphs(a).id, mat ? mat->blendMode : Material::BlendMode::Transparent);
  const float px = a.pixelHeight();
  // characterSize is the height of one line in world units: with a line height of 50 atlas pixels,
  // size 1 gives 0.02 units per pixel.
  const float k = tm.characterSize / a.LineHeight(px);  // world units per atlas pixel
  const float lineH = tm.characterSize * tm.lineSpacing;
  const std::string_view text = tm.text;
  float blockW = 0;
  int lines = 0;
  // The test includes start == size, so a trailing line break counts as one more, empty line:
  // "a\n" has two. After the last line start is past the end and the loop stops. The second pass
  // must split in the same way.
  for (size_t start = 0; start <= text.size(); ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    blockW = std::max(blockW, a.Width(text.substr(start, end - start), px) * k);
    start = end + 1;
  }
  const float blockH = static_cast<float>(lines) * lineH;
  // The enumerators run row by row, three to a row. Value 4 gives 0.5 for both axes, which puts
  // the origin in the middle of the block; value 0 puts it at the top left.
  const int anchor = static_cast<int>(tm.anchor);
  const float ax = static_cast<float>(anchor % 3) * 0.5f, ay = static_cast<float>(anchor / 3) * 0.5f;
  const float left = -ax * blockW, top = ay * blockH;
  const Mat4 toWorld = tm.transform()->localToWorldMatrix();
  int line = 0;
  for (size_t start = 0; start <= text.size(); ++line) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view s = text.substr(start, end - start);
    start = end + 1;
    const float lw = a.Width(s, px) * k;
    // Alignment works inside the block, whose width is that of the longest line; where the block
    // sits was already settled by the anchor.
    float pen = tm.alignment == TextMesh::Alignment::Left     ? left
                : tm.alignment == TextMesh::Alignment::Center ? left + (blockW - lw) * 0.5f
                                                              : left + blockW - lw;
    // Lines go down from the top of the block. Glyph offsets grow downwards while the object's y
    // grows upwards, so they are subtracted below.
    const float baseline = top - static_cast<float>(line) * lineH - a.Ascent(px) * k;
    for (size_t i = 0; i < s.size();) {
      // Utf8::Next moves i past the character it reads; the loop has no other step.
      const GlyphAtlas::Glyph& g = a.GlyphFor(Utf8::Next(s, i));
      // A glyph without any width, such as a space may be, adds no quad but still moves the pen.
      if (g.x1 > g.x0) {
        const Vec3 p0 = toWorld.MultiplyPoint({pen + g.x0 * k, baseline - g.y0 * k, 0});
        const Vec3 p1 = toWorld.MultiplyPoint({pen + g.x1 * k, baseline - g.y0 * k, 0});
        const Vec3 p2 = toWorld.MultiplyPoint({pen + g.x1 * k, baseline - g.y1 * k, 0});
        const Vec3 p3 = toWorld.MultiplyPoint({pen + g.x0 * k, baseline - g.y1 * k, 0});
        UnlitVertex* v = worldQuads.AddQuad();
        v[0] = QuadBuffer::Vertex(p0.x, p0.y, p0.z, g.u0, g.v0, c);
        v[1] = QuadBuffer::Vertex(p1.x, p1.y, p1.z, g.u1, g.v0, c);
        v[2] = QuadBuffer::Vertex(p2.x, p2.y, p2.z, g.u1, g.v1, c);
        v[3] = QuadBuffer::Vertex(p3.x, p3.y, p3.z, g.u0, g.v1, c);
      }
      pen += g.advance * k;
    }
  }
}

// Rebuilt for each camera, because lines and particles are turned to face it. Quads are drawn in
// the order added, so text meshes blend over particles and particles over lines, whatever their
// distance.
void RenderSystem::Impl::BuildWorldQuads(const Camera& cam) {
  worldQuads.Clear();
  for (const LineRenderer* l : LineRenderer::all())
    if (InMask(cam, *l->gameObject())) AddLine(*l);
  for (const ParticleSystem* p : ParticleSystem::all())
    if (InMask(cam, *p->gameObject())) AddParticles(*p);
  for (const TextMesh* t : TextMesh::all())
    if (InMask(cam, *t->gameObject())) AddTextMesh(*t);
}

// The caller sets the depth test and depth mask; this binds the unlit program and draws the buffer
// with the given matrix. An empty buffer costs no GL call.
void RenderSystem::Impl::DrawQuads(QuadBuffer& quads, const Mat4& matrix) {
  if (quads.quadCount() == 0) return;
  unlitProgram.Use();
  glUniformMatrix4fv(unlitViewProj, 1, GL_FALSE, &matrix.m[0][0]);
  stats.drawCalls += quads.Draw(unlitTex);
  stats.quads += quads.quadCount();
  stats.triangles += quads.quadCount() * 2;
}

// [SECTION] Background and UI

void RenderSystem::Impl::BuildBackground(int w, int h) {
  // Cleared before the early return, so that a background that has been removed leaves no quad
  // behind. Only the first image in the list is used.
  backgroundQuads.Clear();
  if (BackgroundImage::all().empty()) return;
  const BackgroundImage& bg = *BackgroundImage::all().front();
  const Texture& tex = textures.Get(bg.sprite);
  // Cover the target, keeping the picture's proportions: crop the texture, not the target.
  const float picture = static_cast<float>(tex.width) / static_cast<float>(tex.height);
  const float target = static_cast<float>(w) / static_cast<float>(h);
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (bg.sprite.empty()) {
    // A plain colour needs no cropping.
  } else if (picture > target) {
    // A picture too wide for the target loses its sides: at 2:1 on a square target the span is 0.5
    // and u runs from 0.25 to 0.75. The other branch crops top and bottom in the same way.
    const float span = target / picture;
    u0 = (1 - span) * 0.5f;
    u1 = u0 + span;
  } else {
    const float span = picture / target;
    v0 = (1 - span) * 0.5f;
    v1 = v0 + span;
  }
  backgroundQuads.SetState(tex.id, Material::BlendMode::Transparent);
  UnlitVertex* v = backgroundQuads.AddQuad();
  // The corners are given in clip space; Render draws them with the identity matrix.
  v[0] = QuadBuffer::Vertex(-1, -1, 0, u0, v0, bg.color);
  v[1] = QuadBuffer::Vertex(1, -1, 0, u1, v0, bg.color);
  v[2] = QuadBuffer::Vertex(1, 1, 0, u1, v1, bg.color);
  v[3] = QuadBuffer::Vertex(-1, 1, 0, u0, v1, bg.color);
}

// Places lines that are already split, in window pixels with y down, so glyph offsets are added
// here where AddTextMesh subtracts them. The command's rotation and fill amount play no part in
// text.
void RenderSystem::Impl::AddUiText(const UiDrawCommand& cmd, QuadBuffer::Clip clip) {
  const GlyphAtlas& a = Atlas();
  if (!a.loaded() || cmd.lines.empty() || cmd.fontSize <= 0) return;
  uiQuads.SetState(textures.Glyphs(a).id, Material::BlendMode::Transparent, clip);
  const float k = cmd.fontSize / a.pixelHeight();
  const float lineH = a.LineHeight(cmd.fontSize);
  const int align = static_cast<int>(cmd.align);
  // The alignment values run row by row: 5 gives column 2 and row 1, which is right-aligned and
  // vertically centred.
  const int col = align % 3, row = align / 3;
  const float blockH = lineH * static_cast<float>(cmd.lines.size());
  float top = cmd.rect.y;
  if (row == 1) top += (cmd.rect.height - blockH) * 0.5f;
  else if (row == 2) top += cmd.rect.height - blockH;
  for (size_t li = 0; li < cmd.lines.size(); ++li) {
    const std::string_view s = cmd.lines[li];
    const float lw = a.Width(s, cmd.fontSize);
    float pen = cmd.rect.x;
    if (col == 1) pen += (cmd.rect.width - lw) * 0.5f;
    else if (col == 2) pen += cmd.rect.width - lw;
    // The start of the line and the baseline are set on whole window pixels, since centring could
    // leave them between two. Later glyphs may still start at a fraction, because the advance is
    // not rounded.
    pen = std::round(pen);
    const float baseline = std::round(top + static_cast<float>(li) * lineH + a.Ascent(cmd.fontSize));
    for (size_t i = 0; i < s.size();) {
      const GlyphAtlas::Glyph& g = a.GlyphFor(Utf8::Next(s, i));
      if (g.x1 > g.x0) {
        const float x0 = pen + g.x0 * k, x1 = pen + g.x1 * k, y0 = baseline + g.y0 * k, y1 = baseline + g.y1 * k;
        UnlitVertex* v = uiQuads.AddQuad();
        v[0] = QuadBuffer::Vertex(x0, y0, 0, g.u0, g.v0, cmd.color);
        v[1] = QuadBuffer::Vertex(x1, y0, 0, g.u1, g.v0, cmd.color);
        v[2] = QuadBuffer::Vertex(x1, y1, 0, g.u1, g.v1, cmd.color);
        v[3] = QuadBuffer::Vertex(x0, y1, 0, g.u0, g.v1, cmd.color);
      }
      pen += g.advance * k;
    }
  }
}

// Commands are added in list order and drawn without a depth test, so later ones cover earlier
// ones. The scales apply only to the clip boxes, which GL takes in drawable pixels; the vertices
// stay in window pixels.
void RenderSystem::Impl::BuildUi(const UiDrawList& list, float scaleX, float scaleY, int h) {
  uiQuads.Clear();
  for (const UiDrawCommand& cmd : list.commands) {
    QuadBuffer::Clip clip;
    // An empty clip rectangle keeps width 0, which means no clipping.
    if (cmd.clip.width > 0 && cmd.clip.height > 0) {
      // Window pixels from the top left to GL's bottom-left scissor box.
      clip.x = static_cast<int>(std::floor(cmd.clip.x * scaleX));
      // Rounds outwards so that partly covered pixels are kept: x = 10.2 and width 5 at scale 1
      // give columns 10 to 16, a width of 6.
      clip.width = static_cast<int>(std::ceil((cmd.clip.x + cmd.clip.width) * scaleX)) - clip.x;
      const int bottom = static_cast<int>(std::ceil((cmd.clip.y + cmd.clip.height) * scaleY));
      // Turns the box over: with h = 100, a clip from y = 10 to 30 gets its GL origin at 70 and a
      // height of 20.
      clip.y = h - bottom;
      clip.height = bottom - static_cast<int>(std::floor(cmd.clip.y * scaleY));
    }
    if (cmd.kind == UiDrawCommand::Kind::Text) {
      AddUiText(cmd, clip);
      continue;
    }
    const float fill = Mathf::Clamp01(cmd.fillAmount);
    if (fill <= 0 || cmd.rect.width == 0 || cmd.rect.height == 0 || cmd.color.a <= 0) continue;
    const Texture& tex = textures.Get(cmd.sprite);
    uiQuads.SetState(tex.id, Material::BlendMode::Transparent, clip);
    // A full radial fill is just the rectangle, so it takes the path with a single quad.
    if (cmd.fillMethod == FillMethod::Radial360 && fill < 1)
      AddUiRadialFill(cmd, fill);
    else
      AddUiRect(cmd, fill);
  }
}

namespace {

// A point of a UI rectangle in its own unit square (-1…1 across, y down) to window pixels and
// UVs (with their origin at the bottom left, as textures are stored), turned with the rectangle.
struct UiSquareMap {
  // Centre and half-size in window pixels, and the cosine and sine of the rotation.
  float cx, cy, halfW, halfH, cs, sn;
  UiRect uv;
  explicit UiSquareMap(const UiDrawCommand& cmd)
      : cx(cmd.rect.x + cmd.rect.width * 0.5f),
        cy(cmd.rect.y + cmd.rect.height * 0.5f),
        halfW(cmd.rect.width * 0.5f),
        halfH(cmd.rect.height * 0.5f),
        // Positive angles turn counter-clockwise on screen, about the rectangle's centre.
        cs(std::cos(-cmd.rotationDegrees * Mathf::Deg2Rad)),
        sn(std::sin(-cmd.rotationDegrees * Mathf::Deg2Rad)),
        uv(cmd.uv) {}
  UnlitVertex operator()(float nx, float ny, Color color) const {
    // Scales before it turns, so a rotated rectangle keeps its proportions. The top left corner
    // (-1, -1) gets u = uv.x and v = uv.y + uv.height, the upper edge of the stored picture.
    const float dx = nx * halfW, dy = ny * halfH;
    const float u = uv.x + (nx + 1) * 0.5f * uv.width;
    const float v = uv.y + uv.height - (ny + 1) * 0.5f * uv.height;
    return QuadBuffer::Vertex(cx + dx * cs - dy * sn, cy + dx * sn + dy * cs, 0, u, v, color);
  }
};

}  // namespace

void RenderSystem::Impl::AddUiRect(const UiDrawCommand& cmd, float fill) {
  // The kept part of the unit square: the fill cuts it from the origin edge.
  float left = -1, right = 1, top = -1, bottom = 1;
  // The fill on the scale from -1 to 1: 0.25 gives -0.5. From the left that keeps -1 to -0.5, from
  // the right 0.5 to 1, a quarter each time. UVs come from the same square, so the picture is cut
  // off and not squeezed.
  const float cut = 2 * fill - 1;
  if (cmd.fillMethod == FillMethod::Vertical) {
    if (cmd.fillOrigin == FillOrigin::Top)
      bottom = cut;
    else
      top = -cut;
  } else if (cmd.fillMethod == FillMethod::Horizontal) {
    if (cmd.fillOrigin == FillOrigin::Right)
      left = -cut;
    else
      right = cut;
  }
  const UiSquareMap map(cmd);
  UnlitVertex* v = uiQuads.AddQuad();
  v[0] = map(left, top, cmd.color);
  v[1] = map(right, top, cmd.color);
  v[2] = map(right, bottom, cmd.color);
  v[3] = map(left, bottom, cmd.color);
}

void RenderSystem::Impl::AddUiRadialFill(const UiDrawCommand& cmd, float fill) {
  // A fan about the centre from the middle of the origin edge, through every corner the sweep
  // passes, to where it ends; each wedge lies on one edge and is one quad with a doubled corner.
  float ox = 0, oy = 1;  // Bottom, y down
  if (cmd.fillOrigin == FillOrigin::Right) ox = 1, oy = 0;
  if (cmd.fillOrigin == FillOrigin::Top) ox = 0, oy = -1;
  if (cmd.fillOrigin == FillOrigin::Left) ox = -1, oy = 0;
  const float sign = cmd.fillClockwise ? 1.0f : -1.0f;
  // Turns the origin direction by the angle, then stretches it until its larger component is 1,
  // which puts the point on the square's edge. At 45 degrees both components are about 0.707 and
  // the result is a corner. A unit direction has at least one component that is not zero, so the
  // division holds.
  auto edgePoint = [&](float degrees, float& nx, float& ny) {
    // Positive angles turn clockwise on a y-down screen.
    const float a = sign * degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    const float dx = ox * c - oy * s, dy = ox * s + oy * c;
    const float k = 1 / std::max(std::fabs(dx), std::fabs(dy));
    nx = dx * k;
    ny = dy * k;
  };
  const UiSquareMap map(cmd);
  const UnlitVertex centre = map(0, 0, cmd.color);
  const float end = fill * 360;
  float from = 0;
  // Seen from the middle of an edge, the corners lie at 45, 135, 225 and 315 degrees. A fill of
  // 0.5 ends at 180 and makes three wedges: 0 to 45, 45 to 135 and 135 to 180. The angles belong
  // to the unit square; the map then stretches them with the rectangle.
  for (float corner = 45; from < end; corner += 90) {
    const float to = std::min(corner, end);
    float x0, y0, x1, y1;
    edgePoint(from, x0, y0);
    edgePoint(to, x1, y1);
    UnlitVertex* v = uiQuads.AddQuad();
    v[0] = centre;
    v[1] = map(x0, y0, cmd.color);
    v[2] = map(x1, y1, cmd.color);
    v[3] = v[2];
    from = to;
  }
}

// [SECTION] Frame

void RenderSystem::Impl::Render(Color ambient) {
  const double started = ThreadCpuMs();
  // Reset before the size check, so a minimised window reports zero costs and not those of an
  // older frame.
  stats = {};
  ++frame;
  const int w = surface->pixelWidth(), h = surface->pixelHeight();
  if (w <= 0 || h <= 0) return;  // minimised window
  surface->BindForDrawing();
  glViewport(0, 0, w, h);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // glClear obeys both the depth mask and the scissor box, so both must be reset before a camera
  // clears.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);

  cameras.clear();
  for (Camera* c : Camera::allCameras()) cameras.push_back(c);
  // Cameras with a higher depth are drawn later and so end up on top.
  std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Without a camera nothing else would clear the target; the UI below is still drawn over the
  // black.
  if (cameras.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  CollectLights(ambient);
  bool first = true;
  for (const Camera* cam : cameras) {
    switch (cam->clearFlags) {
      case Camera::ClearFlags::SolidColor:
        glClearColor(cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, cam->backgroundColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      // Keeps the picture so far but forgets its depth, so this camera's scene is drawn over the
      // earlier ones.
      case Camera::ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case Camera::ClearFlags::Nothing:
        break;
    }
    if (first) {
      // The background belongs behind the whole scene, so only the first camera draws it.
      BuildBackground(w, h);
      // With the test off GL writes no depth either, so the background cannot hide any of the
      // scene.
      glDisable(GL_DEPTH_TEST);
      DrawQuads(backgroundQuads, Mat4::Identity());
      glEnable(GL_DEPTH_TEST);
      first = false;
    }
    const Transform* t = cam->transform();
    // The builders below read these fields, so they are set before the first of them runs.
    camPos = t->position();
    camForward = t->forward();
    camRight = t->right();
    camUp = t->up();
    viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
    double t0 = ThreadCpuMs();
    BuildItems(*cam);
    // Adds only the building time; DrawItems adds its own sorting time, and the GL calls stay out
    // of the sum.
    stats.buildMilliseconds += ThreadCpuMs() - t0;
    DrawItems(ambient);
    t0 = ThreadCpuMs();
    BuildWorldQuads(*cam);
    stats.buildMilliseconds += ThreadCpuMs() - t0;
    // World quads are hidden by nearer solid objects but leave no depth of their own, so their
    // soft edges do not cut holes in one another.
    glDepthMask(GL_FALSE);
    DrawQuads(worldQuads, viewProj);
    // Needed before the next camera, whose depth clear would otherwise have no effect.
    glDepthMask(GL_TRUE);
  }
  if (ui && !ui->commands.empty()) {
    // The UI works in window pixels (the Screen's size), which are fewer than the drawable's
    // on a high-density display.
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const double t0 = ThreadCpuMs();
    // A drawable 2000 pixels wide for a window of 1000 gives a scale of 2.
    BuildUi(*ui, static_cast<float>(w) / sw, static_cast<float>(h) / sh, h);
    stats.buildMilliseconds += ThreadCpuMs() - t0;
    glDisable(GL_DEPTH_TEST);
    // Window pixels, origin top left, to clip space.
    Mat4 ortho;
    // Maps x from 0 to sw onto -1 to 1, and y from 0 at the top onto 1, down to -1 at sh.
    ortho.m[0][0] = 2.0f / sw;
    ortho.m[1][1] = -2.0f / sh;
    ortho.m[3][0] = -1;
    ortho.m[3][1] = 1;
    DrawQuads(uiQuads, ortho);
    glEnable(GL_DEPTH_TEST);
  }
  glDisable(GL_BLEND);
  // Unbound so that later GL code does not alter the last vertex array by accident.
  glBindVertexArray(0);
  // After the last camera, when the mesh lookups of this frame are complete.
  meshes.EndFrame(frame);
  stats.cpuMilliseconds = ThreadCpuMs() - started;
}

RenderSystem::RenderSystem() : impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the full Impl type to delete it.
RenderSystem::~RenderSystem() = default;

// Further calls after a success do nothing. The GL context must be current.
bool RenderSystem::Init(std::string* error) {
  if (impl->initialised) return true;
  return impl->Init(error);
}
bool RenderSystem::ready() const { return impl->initialised; }
// This and the setters below store the pointer without taking ownership. Null is allowed: without
// a surface nothing is drawn, without a list there is no UI, and without an atlas the default one
// is used.
void RenderSystem::SetSurface(RenderSurface* s) { impl->surface = s; }
RenderSurface* RenderSystem::surface() const { return impl->surface; }
void RenderSystem::SetUiDrawList(const UiDrawList* list) { impl->ui = list; }
void RenderSystem::SetGlyphAtlas(const GlyphAtlas* atlas) { impl->atlas = atlas; }
const GlyphAtlas& RenderSystem::glyphAtlas() const { return impl->Atlas(); }
// The same atlas that draws the text, so layout measures with the widths that are drawn. Ask again
// after SetGlyphAtlas, as the reference may then be to a different atlas.
const TextMeasurer& RenderSystem::textMeasurer() const { return impl->Atlas(); }
const RenderStats& RenderSystem::stats() const { return impl->stats; }

// Does nothing before Init has succeeded or without a surface; stats() then still shows the last
// frame rendered.
void RenderSystem::OnRender() {
  if (!impl->initialised || !impl->surface) return;
  impl->Render(ambientLight);
}

}  // namespace quorb::platform
