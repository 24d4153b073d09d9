#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

namespace detail {
struct PlacedCollider;
struct Bounds;
}  // namespace detail

// A layer mask holds bit 1 << layer for each of the layers 0 to 31 it lets through.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// The mask bit of a layer; 0 for a layer outside 0 to 31.
constexpr uint32_t LayerBit(int layer) {
  return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

// The heightfield and the mesh belong to HeightfieldCollider and MeshCollider (level_collider.h);
// a plain Collider given one of them has no surface.
enum class ColliderShape { kSphere, kBox, kCapsule, kHeightfield, kMesh };

// A solid or trigger volume at `center` in its object's frame, turned with the object's world
// rotation. Sizes are world units: the object's scale does not apply. The capsule lies along
// the object's local Y, and `height` includes its two end caps.
class Collider : public Component {
 public:
  ColliderShape shape = ColliderShape::kSphere;
  Vec3 center;
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 2;
  bool isTrigger = false;

 protected:
  // Joining and leaving the physics world; final so that no subclass can skip it.
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Physics;
  uint64_t _serial = 0;
};

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  // The object of the hit collider; null once it was destroyed.
  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

class Rigidbody;

// Whether a query sees trigger volumes.
enum class QueryTriggers { kHit, kIgnore };

// Ray casts and trigger volumes over the enabled colliders of active objects.
//
// A collider is placed in the world (its shape and bounds worked out from its object's pose) at
// most once per phase of the frame: each physics step's callbacks, its trigger checks, the
// every-frame and after-frame passes, routines and input. A query sees a collider where it stood
// when the phase first placed it (a phase's first ray fan places them all, for the broad phase
// that lets each fan look only at its neighbours); a move made later in the same phase shows
// from the next phase on. Outside the frame's phases every query places colliders afresh. A
// placement whose collider and poses above it are unchanged since is kept, not worked out again.
class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Nearest collider whose surface the ray enters within maxDistance, among the layers in
  // layerMask, triggers included. A ray that starts inside a collider does not hit it, and the
  // `ignore` collider is never hit. Null for a zero direction.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                    uint32_t layerMask = kAllLayers,
                                    const Collider* ignore = nullptr,
                                    QueryTriggers triggers = QueryTriggers::kHit) const;

  struct Ray {
    Vec3 direction;
    float maxDistance = 0;
  };
  // Raycast once per ray from one origin, each collider placed once for all of them: hits[i]
  // is what Raycast(origin, rays[i].direction, rays[i].maxDistance, ...) gives. The spans have
  // one length. Colliders beyond the longest ray are passed over unplaced by the rays.
  void RaycastFan(Vec3 origin, std::span<const Ray> rays, uint32_t layerMask,
                  const Collider* ignore, std::span<std::optional<RaycastHit>> hits) const;

  // The trigger checks of one physics step: every pair with a trigger in it that overlaps now
  // and did not at the previous step gets OnTriggerEnter on both objects' components, and every
  // pair that no longer overlaps, or lost a collider to disabling, gets OnTriggerExit. A pair
  // whose collider was destroyed ends without an exit. Two colliders of one object never pair.
  void Step();
  // Moves every rigid body by one step of dt seconds; the world does this before Step.
  void SimulateBodies(float dt);
  // Calls fn for each solid (non-trigger) collider whose bounds touch `bounds`.
  void ForEachSolidNear(const detail::Bounds& bounds,
                        const std::function<void(const Collider&)>& fn) const;

 private:
  friend class Collider;
  friend class World;
  friend class Rigidbody;
  void AddBody(Rigidbody& body) { _bodies.push_back(&body); }
  void RemoveBody(Rigidbody& body) { std::erase(_bodies, &body); }

  struct Contact {
    uint64_t firstSerial, secondSerial;
    Ref<Collider> first, second;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // The world brackets each phase of the frame; placements are kept from Begin to End.
  void BeginPhase();
  void EndPhase();
  // Outside a phase, a query's placements last only for that query.
  void BeginQuery() const;
  const detail::PlacedCollider& Placed(size_t index) const;
  const detail::Bounds& PlacedBounds(size_t index) const;
  // The colliders whose centres lie within `reach` plus their own reach of the point along the
  // sweep axis, in index order, into _candidates.
  void FindCandidates(Vec3 point, float reach) const;
  // Calls visit(index) for each collider FindCandidates would list, in index order; for all of
  // them when there are no more than kFewColliders.
  template <class Visit>
  void ForEachCandidate(Vec3 point, float reach, Visit&& visit) const;
  static constexpr size_t kFewColliders = 32;
  void BuildSweep() const;
  void FindContacts();

  // In ascending serial order, because a collider joins at the back with the next serial.
  std::vector<Collider*> _colliders;
  // One entry per collider, in the same order; each knows the phase it was placed in.
  mutable std::vector<detail::PlacedCollider> _placed;
  mutable uint64_t _phase = 1;
  bool _inPhase = false;
  std::vector<Contact> _contacts;
  // Reused from step to step.
  std::vector<Contact> _found;
  std::vector<size_t> _triggers;
  std::vector<const Contact*> _ended, _begun;
  mutable std::vector<Vec3> _units;
  // The nearest entry of one ray of a fan so far.
  struct Nearest {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 normal;
  };
  mutable std::vector<Nearest> _nearest;
  // The broad phase: every collider placed, sorted by its centre along the axis on which the
  // centres spread most (the way along a track), checked once a phase and rebuilt after a
  // change.
  struct SweepEntry {
    float key;
    size_t index;
  };
  mutable std::vector<SweepEntry> _sweep;
  mutable uint64_t _sweepPhase = 0;
  mutable bool _sweepStale = true;
  mutable int _sweepAxis = 0;
  mutable float _sweepReach = 0;
  mutable std::vector<uint64_t> _marked;
  mutable std::vector<size_t> _candidates;
  uint64_t _nextSerial = 1;
  std::vector<Rigidbody*> _bodies;
};

}  // namespace engine
