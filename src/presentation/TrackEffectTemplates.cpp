/*
 * Registers a builder that turns an empty root object into the spawn portal. A path cursor holds
 * the root at the start of the track, a particle system draws the swirl, and an emission component
 * switches the flow on and off during play.
 */
#include "presentation/TrackEffectTemplates.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/spline/PathCursor.h"
#include "presentation/PortalEmission.h"

namespace quorb {

namespace {

const platform::Color kPortalColor{0.55f, 0.8f, 1, 0.8f};
constexpr float kPortalRadius = 0.45f;  // world units round the track's start
constexpr float kPortalRate = 24;       // particles per second

}  // namespace

void TrackEffectTemplates::Register(platform::TemplateRegistry& templates) {
  templates.Register(SPAWN_PORTAL, [](platform::GameObject& root) {
    auto* cursor = root.AddComponent<platform::PathCursor>();
    cursor->SetMode(platform::PathCursor::Mode::Percent);
    // Percent 0 is the start of the path, so the portal finds its place on whatever track it is
    // given.
    cursor->SetPercent(0);
    auto* swirl = root.AddComponent<platform::ParticleSystem>();
    swirl->main.startLifetime = {0.5f, 0.9f};
    swirl->main.startSpeed = {0.2f, 0.5f};
    swirl->main.startSize = {0.12f, 0.24f};
    swirl->main.startColor = kPortalColor;
    // Particles already emitted stay where they are in the world instead of moving with the root.
    swirl->main.simulationSpace = platform::ParticleSystem::SimulationSpace::World;
    // At 24 particles per second and a life of at most 0.9 s, about 22 are alive at once, so the
    // cap does not cut the flow.
    swirl->main.maxParticles = 32;
    swirl->emission.rateOverTime = kPortalRate;
    swirl->shape.shapeType = platform::ParticleSystem::ShapeType::Sphere;
    swirl->shape.radius = kPortalRadius;
    swirl->overLifetime.sizeEnd = 0;
    root.AddComponent<PortalEmission>();
  });
}

}  // namespace quorb
