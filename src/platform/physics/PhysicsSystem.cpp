#include "platform/physics/PhysicsSystem.h"
// Index of this file:
// [SECTION] Records
// [SECTION] Membership: which Bullet objects are in the world
// [SECTION] The step
// [SECTION] Contacts: touching pairs, begins, stays and exits
// [SECTION] Delivery
// [SECTION] Queries
// [SECTION] PhysicsSystem

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/log/Log.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace quorb::platform {
namespace {

PhysicsSystem* gCurrent = nullptr;

// Broadphase groups. Bodies and body-less colliders that follow their transforms never pair
// with each other (they cannot push one another); triggers pair with everything.
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
constexpr int kAllGroups = btBroadphaseProxy::AllFilter;
constexpr int kFollowerMask = kDynamicGroup | kTriggerGroup;

constexpr float kMaxQueryDistance = 10000.0f;  // units; stands in for an infinite ray
// Continuous collision: a body that moves more than this share of its inner radius in one
// step is swept. Bullet's clamping sweep uses a slightly smaller sphere, so that a clamped
// body ends the step overlapping what it hit instead of hovering just short of it.
constexpr float kCcdMotionShare = 0.5f;
constexpr float kCcdSweptShare = 0.8f;
constexpr std::size_t kMaxSweepHits = 16;
// Two shapes closer than this count as touching (where Bullet reports such points at all).
constexpr float kContactSlop = 0.01f;  // units
// Contact manifolds and pair algorithms come from pools made with the world. Bullet's own
// sizes (4096 of each) take megabytes that a start must clear page by page, for levels that
// meet a few dozen pairs at once; past the pools Bullet allocates as it goes.
constexpr int kManifoldPool = 512;
constexpr int kAlgorithmPool = 512;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
  return info;
}

// [SECTION] Records

enum class EventKind : std::uint8_t { CollisionBegin, TriggerBegin, TriggerStay, TriggerExit };

// Two colliders touching in this step. `a` and `b` keep the order in which the pair was
// found (the moving body first for swept contacts); the key does not depend on it.
struct Touch {
  std::uint64_t key;
  Collider* a;
  Collider* b;
  Vec3 pointOnA, pointOnB, normalOnB;  // the normal on b points towards a
  float separation;
  float time;  // share of the step at which they met: 0 for pairs touching at its start
  bool trigger;
};

// Where a body may be during a step, with room to spare.
struct Box {
  btVector3 lo, hi;
};

struct PairState {
  std::uint64_t key;
  ObjectId a, b;
  bool trigger;
};

struct PendingEvent {
  EventKind kind;
  ObjectId a, b;
  Vec3 pointOnA, pointOnB, normalOnB;
  float separation;
  Vec3 relativeVelocity;  // b's velocity minus a's
};

// Collider ids are unique among live objects, and a collider's records are dropped when it
// leaves the world, so the two slot indices alone name a pair.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
  const std::uint64_t i = a.Id().index, j = b.Id().index;
  return i < j ? (i << 32) | j : (j << 32) | i;
}

bool Involves(const PairState& p, ObjectId id) { return p.a == id || p.b == id; }

bool OnLayers(const GameObject& o, int layerMask) {
  return o.layer >= 0 && o.layer < 32 && ((static_cast<std::uint32_t>(layerMask) >> o.layer) & 1u) != 0;
}

Collider* ColliderOf(const btCollisionObject* o) { return static_cast<Collider*>(o->getUserPointer()); }

bool QueryAccepts(const btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
  const Collider* c = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return c && (hitTriggers || !c->isTrigger()) && OnLayers(*c->gameObject(), layerMask);
}

// Where a sphere of radius `castRadius` (0 for a ray) moving from `from` by `motion` first
// touches a sphere: the share of the motion, the point on the sphere and its normal there.
// False when it misses within the motion, or touches or overlaps it already at the start.
// Bullet finds this by iteration; spheres are most of what the game's queries meet.
bool SweepAgainstSphere(Vec3 from, Vec3 motion, float castRadius, Vec3 centre, float radius, float& fraction,
                        Vec3& point, Vec3& normal) {
  const Vec3 m = from - centre;
  const float reach = radius + castRadius;
  const float c = Vec3::Dot(m, m) - reach * reach;
  const float b = Vec3::Dot(m, motion);
  if (c <= 0 || b >= 0) return false;
  const float a = Vec3::Dot(motion, motion);
  const float discriminant = b * b - a * c;
  if (discriminant < 0) return false;
  const float t = (-b - std::sqrt(discriminant)) / a;
  if (t > 1) return false;
  fraction = t;
  normal = (from + motion * t - centre).Normalized();
  point = centre + normal * radius;
  return true;
}

Vec3 OriginOf(const btCollisionObject* o) { return FromBullet(o->getWorldTransform().getOrigin()); }

template <typename T>
T* Resolve(ObjectId id) {
  return static_cast<T*>(Object::Find(id));
}

// Bullet's world empties its list of predictive contacts with clear(), which frees the list,
// so every step with a fast body would allocate it again. This one keeps the list's memory.
class SteadyDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar timeStep) override {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    m_predictiveManifolds.resize(0);
    // Bullet only sweeps moving bodies that have a threshold; most steps none has one (a shot
    // in open space has had its threshold taken for the step), and then all its pass would do
    // is reset the hit fractions.
    bool anySwept = false;
    for (int i = 0; i < m_nonStaticRigidBodies.size() && !anySwept; ++i) {
      const btRigidBody* b = m_nonStaticRigidBodies[i];
      anySwept = b->getCcdSquareMotionThreshold() != 0 && b->isActive() && !b->isStaticOrKinematicObject();
    }
    if (!anySwept) {
      for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) m_nonStaticRigidBodies[i]->setHitFraction(1);
      return;
    }
    createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
  }
};

}  // namespace

struct PhysicsSystem::World {
  explicit World(PhysicsSystem& owner) : owner(&owner) {
    dynamics.setGravity(btVector3(0, -9.81f, 0));
    // Colliders that did not move keep their bounds: the step refreshes only what moved.
    dynamics.setForceUpdateAllAabbs(false);
    // Hundreds of balls move a little every step. Stretching their bounds ahead of their
    // motion lets most steps keep the bounds as they are, which halves the cost of a step.
    broadphase.setVelocityPrediction(1);
    for (auto* v : {&touching, &begins, &stays}) v->reserve(256);
    previous.reserve(256);
    nextPrevious.reserve(256);
    pending.reserve(256);
    loose.reserve(1024);
    bodies.reserve(256);
    checked.reserve(256);
    boxes.reserve(256);
    colliderScratch.reserve(16);
    componentScratch.reserve(32);
    receivers.reserve(32);
  }

  PhysicsSystem* owner;
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  SteadyDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<Collider*> loose;    // body-less colliders in the world
  std::vector<Rigidbody*> bodies;  // bodies in the world
  std::vector<Rigidbody*> checked;  // bodies whose bounds the broadphase may not have right
  std::vector<Box> boxes;             // theirs in this step, in the same order
  std::vector<Touch> touching;     // this step's touching pairs, sorted by key
  std::vector<Touch> begins, stays;
  std::vector<PairState> previous, nextPrevious;  // sorted by key
  std::vector<PendingEvent> pending;              // waiting for delivery, in order
  std::vector<Collider*> colliderScratch;
  std::vector<Component*> componentScratch;
  std::vector<ObjectId> receivers;

  // [SECTION] Membership: which Bullet objects are in the world

  template <typename T>
  static void RemoveFromList(std::vector<T*>& list, T& item) {
    const int i = item.listIndex;
    list[static_cast<std::size_t>(i)] = list.back();
    list[static_cast<std::size_t>(i)]->listIndex = i;
    list.pop_back();
    item.listIndex = -1;
  }

  void Refresh(GameObject& o) {
    Rigidbody* rb = o.GetComponent<Rigidbody>();
    if (rb && !rb->isActiveAndEnabled()) {
      if (rb->system == owner) RemoveBody(*rb);
      rb = nullptr;
    }
    auto& colliders = colliderScratch;
    colliders.clear();
    o.GetComponents<Collider>(colliders);
    Collider* shapeOwner = nullptr;
    if (rb) {
      for (Collider* c : colliders) {
        if (!c->isActiveAndEnabled()) continue;
        if (!shapeOwner)
          shapeOwner = c;
        else
          Log::Warning("only the first enabled collider of '" + o.name + "' shapes its body");
      }
      if (rb->system == owner && rb->collider != shapeOwner) RemoveBody(*rb);
    }
    for (Collider* c : colliders) {
      const bool own = !rb && c->isActiveAndEnabled();
      const bool asShape = rb && c == shapeOwner;
      if (c->ownInWorld && !own) RemoveOwn(*c);
      if (own && !c->ownInWorld) AddOwn(*c);
      if (!own && !asShape && c->system == owner) Forget(*c);
    }
    if (rb && rb->system != owner) AddBody(*rb, shapeOwner);
  }

  void AddOwn(Collider& c) {
    if (!c.object) {
      c.object = std::make_unique<btCollisionObject>();
      c.object->setCollisionShape(&c.shape());
      c.object->setUserPointer(&c);
    }
    btCollisionObject& obj = *c.object;
    obj.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                          (c.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    Vec3 p, s;
    Quat q;
    c.ReadPose(p, q, s);
    c.FitShape(s);
    c.fittedScale = s;
    c.syncedPosition = p;
    c.syncedRotation = q;
    obj.setWorldTransform(ToBullet(p, q));
    obj.setInterpolationWorldTransform(obj.getWorldTransform());
    dynamics.addCollisionObject(&obj, c.trigger ? kStaticGroup | kTriggerGroup : kStaticGroup,
                                c.trigger ? kAllGroups : kFollowerMask);
    // Plain body-less colliders sleep, so the step skips them unless they move; a trigger
    // stays awake because pairs of two sleepers are not examined.
    obj.forceActivationState(c.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.listIndex = static_cast<int>(loose.size());
    loose.push_back(&c);
    c.ownInWorld = true;
    c.system = owner;
  }

  void RemoveOwn(Collider& c) {
    dynamics.removeCollisionObject(c.object.get());
    RemoveFromList(loose, c);
    c.ownInWorld = false;
  }

  void AddBody(Rigidbody& rb, Collider* shapeOwner) {
    btRigidBody& b = *rb.rb;
    rb.collider = shapeOwner;
    Vec3 p, s;
    Quat q;
    ReadBodyPose(rb, p, q, s);
    if (shapeOwner) {
      shapeOwner->FitShape(s);
      shapeOwner->fittedScale = s;
      shapeOwner->body = &rb;
      shapeOwner->system = owner;
    }
    rb.fittedScale = s;
    b.setCollisionShape(shapeOwner ? static_cast<btCollisionShape*>(&shapeOwner->shape()) : rb.emptyShape.get());
    b.setUserPointer(shapeOwner);
    const bool trigger = shapeOwner && shapeOwner->trigger;
    int flags = b.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                          btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (rb.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    ApplyMass(rb);
    if (rb.gravity && !rb.kinematic) {
      b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
      b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b.setGravity(btVector3(0, 0, 0));
    }
    const float inner = shapeOwner && !rb.kinematic ? shapeOwner->InnerRadius() : 0.0f;
    rb.ccdThreshold = inner * kCcdMotionShare;
    rb.pathClear = false;
    b.setCcdMotionThreshold(rb.ccdThreshold);
    b.setCcdSweptSphereRadius(inner * kCcdSweptShare);
    // Both poses, so that a kinematic body does not start with the speed of a jump.
    b.setWorldTransform(ToBullet(p, q));
    b.setInterpolationWorldTransform(b.getWorldTransform());
    b.updateInertiaTensor();
    if (rb.kinematic) {
      b.setLinearVelocity(btVector3(0, 0, 0));
      b.setAngularVelocity(btVector3(0, 0, 0));
    }
    b.setInterpolationLinearVelocity(b.getLinearVelocity());
    b.setInterpolationAngularVelocity(b.getAngularVelocity());
    int group = shapeOwner ? (rb.kinematic ? kKinematicGroup : kDynamicGroup) : 0;
    int mask = shapeOwner ? (rb.kinematic ? kFollowerMask : kAllGroups) : 0;
    if (trigger) {
      group |= kTriggerGroup;
      mask = kAllGroups;
    }
    dynamics.addRigidBody(&b, group, mask);
    b.forceActivationState(rb.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.setDeactivationTime(0);
    rb.writtenPosition = rb.stepStartPosition = p;
    rb.writtenRotation = rb.stepStartRotation = q;
    rb.stepVelocity = {};
    rb.listIndex = static_cast<int>(bodies.size());
    bodies.push_back(&rb);
    rb.system = owner;
  }

  // Out of the world; its collider (if any) is no longer its shape.
  void RemoveBody(Rigidbody& rb) {
    dynamics.removeRigidBody(rb.rb.get());
    RemoveFromList(bodies, rb);
    if (rb.collider) rb.collider->body = nullptr;
    rb.collider = nullptr;
    rb.system = nullptr;
  }

  void ApplyMass(Rigidbody& rb) {
    btRigidBody& b = *rb.rb;
    if (rb.kinematic) {
      b.setMassProps(0, btVector3(0, 0, 0));
    } else {
      btVector3 inertia(rb.bodyMass, rb.bodyMass, rb.bodyMass);
      if (rb.collider) rb.collider->shape().calculateLocalInertia(rb.bodyMass, inertia);
      b.setMassProps(rb.bodyMass, inertia);
    }
  }

  // The collider left the world for good: its contact records go, and overlaps it was in
  // end (reported at the next delivery).
  void Forget(Collider& c) {
    const ObjectId id = c.Id();
    for (const PairState& p : previous)
      if (p.trigger && Involves(p, id)) pending.push_back({EventKind::TriggerExit, p.a, p.b, {}, {}, {}, 0, {}});
    previous.erase(
        std::remove_if(previous.begin(), previous.end(), [id](const PairState& p) { return Involves(p, id); }),
        previous.end());
    c.system = nullptr;
  }

  void Reenter(Rigidbody& rb) {
    if (rb.system != owner) return;
    Collider* shapeOwner = rb.collider;
    RemoveBody(rb);
    AddBody(rb, shapeOwner);
  }

  // For components that go without their OnDisable: nothing of theirs may stay in the world.
  // Whatever they leave behind comes back when it is next enabled.
  void Detach(Collider& c) {
    if (c.body) RemoveBody(*c.body);
    if (c.ownInWorld) RemoveOwn(c);
    if (c.system == owner) Forget(c);
  }

  void Detach(Rigidbody& rb) { RemoveBody(rb); }

  void DetachAll() {
    while (!bodies.empty()) {
      Rigidbody& rb = *bodies.back();
      Collider* shapeOwner = rb.collider;
      RemoveBody(rb);
      if (shapeOwner) shapeOwner->system = nullptr;
    }
    while (!loose.empty()) {
      Collider& c = *loose.back();
      RemoveOwn(c);
      c.system = nullptr;
    }
    previous.clear();
    pending.clear();
  }

  static void ReadBodyPose(const Rigidbody& rb, Vec3& p, Quat& q, Vec3& s) {
    if (rb.collider) {
      rb.collider->ReadPose(p, q, s);
      return;
    }
    const Transform* t = rb.gameObject()->transform();
    p = t->position();
    q = t->rotation();
    s = t->lossyScale();
  }

  // [SECTION] The step

  void Step(float dt) {
    for (Collider* c : loose) SyncLoose(*c, false);
    for (Rigidbody* rb : bodies) {
      if (rb->kinematic)
        SyncKinematic(*rb);
      else
        PrepareDynamic(*rb, dt);
    }
    MarkClearPaths();
    dynamics.stepSimulation(dt, 0);
    for (Rigidbody* rb : bodies) {
      if (rb->pathClear) rb->rb->setCcdMotionThreshold(rb->ccdThreshold);
      if (rb->kinematic)
        rb->stepVelocity = FromBullet(rb->rb->getLinearVelocity());
      else
        WriteBack(*rb);
    }
    CollectTouches();
    DiffTouches();
  }

  // A fast body's path in a step usually crosses empty space: a shot flying on past the chains.
  // Then Bullet's continuous collision would sweep it twice (its predictive contacts and its
  // clamping) and SweepPath once more, to find nothing. So the path is checked first, with
  // margin to spare: when nothing but the body itself lies near it, no sweep runs, and the
  // step moves the body exactly as an empty sweep would have let it.
  struct NearbyProbe final : btBroadphaseAabbCallback {
    explicit NearbyProbe(const btCollisionObject* self) : self(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
      if (proxy->m_clientObject != self) found = true;
      return !found;
    }
    const btCollisionObject* self;
    bool found = false;
  };

  // The box that holds a body's shape along its step (a body that does not move: where it is),
  // for any rotation, with a margin around it: ten times Bullet's contact threshold, and a
  // share of the motion for the stretch Bullet gives the bounds of what moves.
  static void SweptBox(const Rigidbody& rb, Box& box) {
    const btRigidBody& b = *rb.rb;
    btVector3 centre(0, 0, 0);
    btScalar radius = rb.collider ? rb.collider->SphereRadius() : 0;
    if (radius <= 0) b.getCollisionShape()->getBoundingSphere(centre, radius);
    const btVector3 from = b.getWorldTransform() * centre;
    const bool moves = !rb.kinematic && b.isActive();
    const btVector3 to = moves ? from + ToBullet(rb.stepMotion) : from;
    const btScalar pad = radius + 0.2f + (moves ? rb.stepMotion.Magnitude() * 0.25f : 0.0f);
    box.lo = from;
    box.lo.setMin(to);
    box.hi = from;
    box.hi.setMax(to);
    box.lo -= btVector3(pad, pad, pad);
    box.hi += btVector3(pad, pad, pad);
  }

  static bool DueForSweep(const Rigidbody& rb) {
    const btRigidBody& b = *rb.rb;
    return !rb.kinematic && rb.collider && b.isActive() && rb.ccdThreshold > 0 &&
           rb.stepMotion.SqrMagnitude() > rb.ccdThreshold * rb.ccdThreshold;
  }

  void MarkClearPaths() {
    // The broadphase holds the bounds of bodies as of the last step: a kinematic body that has
    // moved since, or a dynamic one (pushed, turned aside or put somewhere by its transform),
    // may be elsewhere now, so those are looked at one by one, as they stand now and (dynamic)
    // along their own step. With more of them than this it is not worth it: all fast bodies
    // are swept as usual.
    constexpr std::size_t kMostLookedAt = 32;
    bool anyDue = false;
    checked.clear();
    for (Rigidbody* rb : bodies) {
      rb->pathClear = false;
      anyDue = anyDue || DueForSweep(*rb);
      if (rb->collider && (rb->kinematic ? rb->movedThisStep : rb->rb->isActive())) checked.push_back(rb);
    }
    if (!anyDue || checked.size() > kMostLookedAt) return;
    boxes.resize(checked.size());
    for (std::size_t i = 0; i < checked.size(); ++i) SweptBox(*checked[i], boxes[i]);
    for (std::size_t i = 0; i < checked.size(); ++i)
      if (DueForSweep(*checked[i])) MarkClearPath(i);
  }

  void MarkClearPath(std::size_t index) {
    Rigidbody& rb = *checked[index];
    btRigidBody& b = *rb.rb;
    const Box& box = boxes[index];
    for (std::size_t i = 0; i < checked.size(); ++i)
      if (i != index && TestAabbAgainstAabb2(box.lo, box.hi, boxes[i].lo, boxes[i].hi)) return;
    NearbyProbe probe(&b);
    broadphase.aabbTest(box.lo, box.hi, probe);
    if (probe.found) return;
    rb.pathClear = true;
    b.setCcdMotionThreshold(0);
  }

  // Stamps only grow, and every write of a pose or a parent takes a new one, so the largest
  // along the chain changes whenever any link does.
  static std::uint64_t ChainStamp(const Transform* t) {
    std::uint64_t newest = 0;
    for (; t; t = t->parent()) newest = std::max(newest, t->poseStamp());
    return newest;
  }

  void SyncLoose(Collider& c, bool force) {
    const std::uint64_t stamp = ChainStamp(c.gameObject()->transform());
    if (!force && stamp == c.syncedStamp) return;
    c.syncedStamp = stamp;
    Vec3 p, s;
    Quat q;
    c.ReadPose(p, q, s);
    if (s != c.fittedScale || force) {
      c.FitShape(s);
      c.fittedScale = s;
      force = true;
    }
    if (!force && p == c.syncedPosition && q == c.syncedRotation) return;
    c.syncedPosition = p;
    c.syncedRotation = q;
    c.object->setWorldTransform(ToBullet(p, q));
    dynamics.updateSingleAabb(c.object.get());
  }

  // A change of world scale refits the shape, which changes the body's mass spread.
  void RefitIfScaled(Rigidbody& rb, Vec3 s) {
    if (s == rb.fittedScale) return;
    rb.fittedScale = s;
    if (!rb.collider) return;
    rb.collider->FitShape(s);
    rb.collider->fittedScale = s;
    ApplyMass(rb);
    rb.rb->updateInertiaTensor();
    dynamics.updateSingleAabb(rb.rb.get());
  }

  // Bullet turns the change of pose into the body's velocity for the contacts it pushes.
  void SyncKinematic(Rigidbody& rb) {
    Vec3 p, s;
    Quat q;
    ReadBodyPose(rb, p, q, s);
    RefitIfScaled(rb, s);
    rb.movedThisStep = p != rb.writtenPosition || !(q == rb.writtenRotation);
    if (!rb.movedThisStep) return;
    rb.writtenPosition = p;
    rb.writtenRotation = q;
    rb.rb->setWorldTransform(ToBullet(p, q));
  }

  void PrepareDynamic(Rigidbody& rb, float dt) {
    btRigidBody& b = *rb.rb;
    Vec3 p, s;
    Quat q;
    ReadBodyPose(rb, p, q, s);
    RefitIfScaled(rb, s);
    if (p != rb.writtenPosition || q != rb.writtenRotation) {
      // Someone moved the transform: the body jumps there, keeping its velocity.
      b.setWorldTransform(ToBullet(p, q));
      b.setInterpolationWorldTransform(b.getWorldTransform());
      rb.writtenPosition = p;
      rb.writtenRotation = q;
      b.activate();
    }
    Vec3 v = FromBullet(b.getLinearVelocity()) + rb.pendingVelocityChange;
    Vec3 w = FromBullet(b.getAngularVelocity());
    v *= 1.0f / (1.0f + rb.linearDrag * dt);
    w *= 1.0f / (1.0f + rb.rotationalDrag * dt);
    b.setLinearVelocity(ToBullet(v));
    b.setAngularVelocity(ToBullet(w));
    if (rb.pendingForce != Vec3{}) b.applyCentralForce(ToBullet(rb.pendingForce));
    const Vec3 acceleration = rb.pendingForce / rb.bodyMass + FromBullet(b.getGravity());
    rb.stepMotion = (v + acceleration * dt) * dt;
    rb.pendingForce = rb.pendingVelocityChange = {};
    rb.stepVelocity = v;
    rb.stepStartPosition = FromBullet(b.getWorldTransform().getOrigin());
    rb.stepStartRotation = FromBullet(b.getWorldTransform().getRotation());
  }

  void WriteBack(Rigidbody& rb) {
    btRigidBody& b = *rb.rb;
    if (!b.isActive()) return;
    const btTransform& t = b.getWorldTransform();
    const Quat q = FromBullet(t.getRotation());
    Vec3 p = FromBullet(t.getOrigin());
    if (rb.collider && rb.collider->localCenter != Vec3{})
      p -= q * Vec3::Scale(rb.fittedScale, rb.collider->localCenter);
    rb.gameObject()->transform()->SetPositionAndRotation(p, q);
    // Read back what the transform holds, which may differ in the last bits under a parent,
    // so that the next step does not mistake the rounding for a teleport.
    Vec3 s;
    ReadBodyPose(rb, rb.writtenPosition, rb.writtenRotation, s);
  }

  // [SECTION] Contacts: touching pairs, begins, stays and exits

  static Vec3 VelocityOf(const Collider& c) { return c.body ? c.body->stepVelocity : Vec3{}; }

  void AddTouch(Collider& a, Collider& b, Vec3 pointOnA, Vec3 pointOnB, Vec3 normalOnB, float separation, float time) {
    touching.push_back(
        {PairKey(a, b), &a, &b, pointOnA, pointOnB, normalOnB, separation, time, a.trigger || b.trigger});
  }

  // Touching pairs: those whose manifolds hold a point closer than the slop, and whatever a
  // fast body's shape met along its path in this step. (The predictive points of continuous
  // collision measure from a sphere smaller than the body, so one that close means the real
  // shapes overlap.)
  void CollectTouches() {
    touching.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      int deepest = -1;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        const float d = m->getContactPoint(j).getDistance();
        if (d <= kContactSlop && (deepest < 0 || d < m->getContactPoint(deepest).getDistance())) deepest = j;
      }
      if (deepest < 0) continue;
      Collider* a = ColliderOf(m->getBody0());
      Collider* b = ColliderOf(m->getBody1());
      if (!a || !b) continue;
      const btManifoldPoint& pt = m->getContactPoint(deepest);
      AddTouch(*a, *b, FromBullet(pt.getPositionWorldOnA()), FromBullet(pt.getPositionWorldOnB()),
               FromBullet(pt.m_normalWorldOnB), pt.getDistance(), 0);
    }
    for (Rigidbody* rb : bodies) SweepPath(*rb);
    std::sort(touching.begin(), touching.end(),
              [](const Touch& x, const Touch& y) { return x.key != y.key ? x.key < y.key : x.time < y.time; });
    touching.erase(
        std::unique(touching.begin(), touching.end(), [](const Touch& x, const Touch& y) { return x.key == y.key; }),
        touching.end());
  }

  // A fast body is swept along the path it set out on at the start of the step. Bullet's
  // solver may have turned it aside where it met something, so its end pose alone would miss
  // what it touched first; what lies beyond the first solid hit was not reached.
  void SweepPath(Rigidbody& rb) {
    btRigidBody& b = *rb.rb;
    if (rb.kinematic || !rb.collider || !b.isActive() || rb.pathClear) return;
    const float threshold = rb.ccdThreshold;
    if (rb.stepMotion.SqrMagnitude() <= threshold * threshold) return;
    const btTransform start = ToBullet(rb.stepStartPosition, rb.stepStartRotation);
    const btTransform end = ToBullet(rb.stepStartPosition + rb.stepMotion, rb.stepStartRotation);
    SweepCollector sweep(&b, rb.stepStartPosition, rb.stepMotion, rb.collider->SphereRadius());
    dynamics.convexSweepTest(&rb.collider->shape(), start, end, sweep);
    auto hits = std::span(sweep.hits).first(sweep.count);
    std::sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    for (const SweepCollector::Hit& h : hits) {
      Collider& other = *ColliderOf(h.object);
      AddTouch(*rb.collider, other, h.point, h.point, h.normal, 0, h.fraction);
      if (!rb.collider->trigger && !other.trigger) break;
    }
  }

  void Queue(EventKind kind, const Touch& t) {
    pending.push_back({kind, t.a->Id(), t.b->Id(), t.pointOnA, t.pointOnB, t.normalOnB, t.separation,
                       VelocityOf(*t.b) - VelocityOf(*t.a)});
  }

  // Compares this step's pairs with the last step's (both sorted by key): new pairs begin,
  // kept trigger pairs stay, missing trigger pairs exit.
  void DiffTouches() {
    begins.clear();
    stays.clear();
    nextPrevious.clear();
    std::size_t j = 0;
    for (const Touch& t : touching) {
      for (; j < previous.size() && previous[j].key < t.key; ++j)
        if (previous[j].trigger)
          pending.push_back({EventKind::TriggerExit, previous[j].a, previous[j].b, {}, {}, {}, 0, {}});
      if (j < previous.size() && previous[j].key == t.key) {
        ++j;
        if (t.trigger && (t.a->onTriggerStay.ListenerCount() || t.b->onTriggerStay.ListenerCount())) stays.push_back(t);
      } else {
        begins.push_back(t);
      }
      nextPrevious.push_back({t.key, t.a->Id(), t.b->Id(), t.trigger});
    }
    for (; j < previous.size(); ++j)
      if (previous[j].trigger)
        pending.push_back({EventKind::TriggerExit, previous[j].a, previous[j].b, {}, {}, {}, 0, {}});
    previous.swap(nextPrevious);
    // Earliest first, and of pairs found overlapping at the step's start the deepest first, so
    // that a shot that met two things in one step hears of the one it met first.
    std::sort(begins.begin(), begins.end(), [](const Touch& x, const Touch& y) {
      if (x.time != y.time) return x.time < y.time;
      return x.separation != y.separation ? x.separation < y.separation : x.key < y.key;
    });
    for (const Touch& t : begins) Queue(t.trigger ? EventKind::TriggerBegin : EventKind::CollisionBegin, t);
    for (const Touch& t : stays) Queue(EventKind::TriggerStay, t);
  }

  // [SECTION] Delivery

  void Deliver() {
    // Events that call-backs cause (an overlap ending because a collider was switched off)
    // wait for the next delivery.
    const std::size_t count = pending.size();
    for (std::size_t i = 0; i < count; ++i) {
      const PendingEvent e = pending[i];
      switch (e.kind) {
        case EventKind::CollisionBegin:
        case EventKind::TriggerBegin: DeliverBegin(e); break;
        case EventKind::TriggerStay:
        case EventKind::TriggerExit:
          RaiseOverlap(e, false);
          RaiseOverlap(e, true);
          break;
      }
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
  }

  // A pair goes out only if both colliders are still live when its turn comes; then each side
  // hears of it while its own collider is live, even if the other side's call-backs have
  // switched theirs off meanwhile (the contact did happen). So a shot that turns its collider
  // off on its first contact reports exactly one pair, however many it touched in that step.
  void DeliverBegin(const PendingEvent& e) {
    const Collider* a = Resolve<Collider>(e.a);
    const Collider* b = Resolve<Collider>(e.b);
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    SendBegin(e, false);
    SendBegin(e, true);
  }

  void SendBegin(const PendingEvent& e, bool toB) {
    const ObjectId selfId = toB ? e.b : e.a, otherId = toB ? e.a : e.b;
    Collider* self = Resolve<Collider>(selfId);
    if (!self || !self->isActiveAndEnabled() || !Resolve<Collider>(otherId)) return;
    receivers.clear();
    componentScratch.clear();
    self->gameObject()->GetComponents<Component>(componentScratch);
    for (Component* c : componentScratch) receivers.push_back(c->Id());
    for (ObjectId id : receivers) {
      Collider* other = Resolve<Collider>(otherId);
      if (!other) return;
      Component* c = Resolve<Component>(id);
      if (!c || !c->isActiveAndEnabled()) continue;
      if (e.kind == EventKind::TriggerBegin) {
        c->OnTriggerEnter(*other);
        continue;
      }
      Collision collision;
      collision.collider = other;
      collision.gameObject = other->gameObject();
      collision.rigidbody = other->attachedRigidbody();
      collision.contact.point = toB ? e.pointOnA : e.pointOnB;
      collision.contact.normal = toB ? -e.normalOnB : e.normalOnB;
      collision.contact.separation = e.separation;
      collision.relativeVelocity = toB ? -e.relativeVelocity : e.relativeVelocity;
      c->OnCollisionEnter(collision);
    }
  }

  void RaiseOverlap(const PendingEvent& e, bool onB) {
    Collider* self = Resolve<Collider>(onB ? e.b : e.a);
    Collider* other = Resolve<Collider>(onB ? e.a : e.b);
    if (!self || !other) return;
    if (e.kind == EventKind::TriggerStay) {
      if (self->isActiveAndEnabled() && other->isActiveAndEnabled()) self->onTriggerStay.Raise(*other);
    } else {
      self->onTriggerExit.Raise(*other);
    }
  }

  // The query callbacks live here for their access to the colliders' shapes.

  // Every hit of one sweep along the path, not only the nearest: whatever the shape passed
  // through in the step was touched, even if it did not stop it. `castRadius` is the swept
  // shape's radius if it is a sphere, else 0 (then Bullet sweeps it against everything).
  struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    struct Hit {
      const btCollisionObject* object;
      float fraction;
      Vec3 point, normal;
    };
    SweepCollector(const btCollisionObject* self, Vec3 from, Vec3 motion, float castRadius)
        : self(self), from(from), motion(motion), castRadius(castRadius) {
      m_collisionFilterGroup = self->getBroadphaseHandle()->m_collisionFilterGroup;
      m_collisionFilterMask = self->getBroadphaseHandle()->m_collisionFilterMask;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const Collider* c = ColliderOf(o);
      if (o == self || !c || !ConvexResultCallback::needsCollision(proxy)) return false;
      const float radius = c->SphereRadius();
      if (castRadius <= 0 || radius <= 0) return true;
      Hit h{o, 0, {}, {}};
      if (SweepAgainstSphere(from, motion, castRadius, OriginOf(o), radius, h.fraction, h.point, h.normal)) Add(h);
      return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
      // Something already touching at the start counts only if the body moves into it (else
      // it is leaving, and the manifolds know whether they still touch).
      if (r.m_hitFraction <= 0 && Vec3::Dot(FromBullet(r.m_hitNormalLocal), motion) >= 0) return m_closestHitFraction;
      Add({r.m_hitCollisionObject, r.m_hitFraction, FromBullet(r.m_hitPointLocal),
           FromBullet(r.m_hitNormalLocal).Normalized()});
      return m_closestHitFraction;
    }
    void Add(const Hit& h) const {
      if (count < hits.size()) hits[count++] = h;
    }
    const btCollisionObject* self;
    Vec3 from, motion;
    float castRadius;
    mutable std::array<Hit, kMaxSweepHits> hits;
    mutable std::size_t count = 0;
  };

  // The nearest hit of a ray (castRadius 0) or a swept sphere, spheres solved exactly.
  struct QueryHit {
    const Collider* collider = nullptr;
    float fraction = 1;
    Vec3 point, normal;

    void Offer(const Collider* c, float f, Vec3 p, Vec3 n) {
      if (f <= 0 || f >= fraction) return;  // what it starts in does not count
      *this = {c, f, p, n.Normalized()};
    }
    // True when the query may skip Bullet's own test of this candidate.
    bool Solved(const btBroadphaseProxy* proxy, Vec3 from, Vec3 motion, float castRadius) {
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const Collider* c = ColliderOf(o);
      const float radius = c->SphereRadius();
      if (radius <= 0) return false;
      float f;
      Vec3 p, n;
      if (SweepAgainstSphere(from, motion, castRadius, OriginOf(o), radius, f, p, n)) Offer(c, f, p, n);
      return true;
    }
  };

  struct RayQuery final : btCollisionWorld::RayResultCallback {
    RayQuery(Vec3 from, Vec3 motion, int layerMask, bool hitTriggers)
        : from(from), motion(motion), layerMask(layerMask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return QueryAccepts(proxy, layerMask, hitTriggers) && !best.Solved(proxy, from, motion, 0);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      best.Offer(ColliderOf(r.m_collisionObject), r.m_hitFraction, from + motion * r.m_hitFraction, FromBullet(n));
      return m_closestHitFraction;
    }
    Vec3 from, motion;
    int layerMask;
    bool hitTriggers;
    mutable QueryHit best;
  };

  struct SweepQuery final : btCollisionWorld::ConvexResultCallback {
    SweepQuery(Vec3 from, Vec3 motion, float radius, int layerMask, bool hitTriggers)
        : from(from), motion(motion), radius(radius), layerMask(layerMask), hitTriggers(hitTriggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return QueryAccepts(proxy, layerMask, hitTriggers) && !best.Solved(proxy, from, motion, radius);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
      const btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      best.Offer(ColliderOf(r.m_hitCollisionObject), r.m_hitFraction, FromBullet(r.m_hitPointLocal), FromBullet(n));
      return m_closestHitFraction;
    }
    Vec3 from, motion;
    float radius;
    int layerMask;
    bool hitTriggers;
    mutable QueryHit best;
  };

  static bool Report(const QueryHit& best, float length, RaycastHit* hit) {
    if (!best.collider) return false;
    if (hit) *hit = {const_cast<Collider*>(best.collider), best.point, best.normal, best.fraction * length};
    return true;
  }

  struct OverlapQuery final : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if (count >= results.size() || !QueryAccepts(proxy, layerMask, hitTriggers)) return true;
      const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      Collider* c = ColliderOf(o);
      if ((c->ClosestPointAt(o->getWorldTransform(), center) - center).SqrMagnitude() <= radius * radius)
        results[count++] = c;
      return true;
    }
    std::span<Collider*> results;
    Vec3 center;
    float radius;
    int layerMask;
    bool hitTriggers;
    std::size_t count = 0;
  };
};

// [SECTION] Queries

bool PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, RaycastHit* hit, float maxDistance, int layerMask,
                            bool hitTriggers) const {
  const Vec3 d = direction.Normalized();
  const float length = std::min(maxDistance, kMaxQueryDistance);
  if (d == Vec3{} || !(length > 0)) return false;
  World::RayQuery query(origin, d * length, layerMask, hitTriggers);
  world->dynamics.rayTest(ToBullet(origin), ToBullet(origin + d * length), query);
  return World::Report(query.best, length, hit);
}

bool PhysicsSystem::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit* hit, float maxDistance,
                               int layerMask, bool hitTriggers) const {
  if (!(radius > 0)) return Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
  const Vec3 d = direction.Normalized();
  const float length = std::min(maxDistance, kMaxQueryDistance);
  if (d == Vec3{} || !(length > 0)) return false;
  btSphereShape sphere(radius);
  World::SweepQuery query(origin, d * length, radius, layerMask, hitTriggers);
  world->dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
                                  btTransform(btQuaternion::getIdentity(), ToBullet(origin + d * length)), query);
  return World::Report(query.best, length, hit);
}

int PhysicsSystem::OverlapSphere(Vec3 position, float radius, std::span<Collider*> results, int layerMask,
                                 bool hitTriggers) const {
  if (results.empty() || !(radius >= 0)) return 0;
  World::OverlapQuery query;
  query.results = results;
  query.center = position;
  query.radius = radius;
  query.layerMask = layerMask;
  query.hitTriggers = hitTriggers;
  const btVector3 extent(radius, radius, radius);
  world->broadphase.aabbTest(ToBullet(position) - extent, ToBullet(position) + extent, query);
  return static_cast<int>(query.count);
}

// [SECTION] PhysicsSystem

PhysicsSystem::PhysicsSystem(Engine& e) : engine(&e), previous(gCurrent), world(std::make_unique<World>(*this)) {
  gCurrent = this;
  engine->AddSystem(this);
}

PhysicsSystem::~PhysicsSystem() {
  world->DetachAll();
  // The engine may already be gone if this outlived it; then there is nothing to unregister.
  if (Engine::Current() == engine) engine->RemoveSystem(this);
  if (gCurrent == this) gCurrent = previous;
}

PhysicsSystem* PhysicsSystem::Current() { return gCurrent; }

void PhysicsSystem::OnPhysicsStep(float dt) {
  if (dt > 0) world->Step(dt);
}

void PhysicsSystem::OnAfterFixedUpdate() { world->Deliver(); }

Vec3 PhysicsSystem::gravity() const { return FromBullet(world->dynamics.getGravity()); }
void PhysicsSystem::SetGravity(Vec3 value) { world->dynamics.setGravity(ToBullet(value)); }

int PhysicsSystem::ObjectCount() const { return world->dynamics.getNumCollisionObjects(); }
int PhysicsSystem::TouchingPairCount() const { return static_cast<int>(world->previous.size()); }

void PhysicsSystem::Refresh(GameObject& object) { world->Refresh(object); }
void PhysicsSystem::Reenter(Rigidbody& body) { world->Reenter(body); }
void PhysicsSystem::Reenter(Collider& collider) {
  if (collider.body)
    world->Reenter(*collider.body);
  else if (collider.ownInWorld) {
    world->RemoveOwn(collider);
    world->AddOwn(collider);
  }
}
void PhysicsSystem::SizeChanged(Collider& collider) {
  if (collider.body)
    world->Reenter(*collider.body);
  else if (collider.ownInWorld)
    world->SyncLoose(collider, true);
}
void PhysicsSystem::Detach(Collider& collider) { world->Detach(collider); }
void PhysicsSystem::Detach(Rigidbody& body) { world->Detach(body); }

}  // namespace quorb::platform
