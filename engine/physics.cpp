#include "engine/physics.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/detail/collision_shape.h"
#include "engine/detail/gjk.h"
#include "engine/detail/lifecycle.h"
#include "engine/rigidbody.h"
#include "engine/world.h"

namespace engine {

using detail::Lifecycle;

namespace {

using ContactKey = std::pair<uint64_t, uint64_t>;

// Calls the callback on the live components of `receiver`'s object. The list is read by index
// because a callback may add components to it.
template <class Call>
void NotifyObject(Collider& receiver, Collider& other, Call call) {
  const auto& components = receiver.gameObject().components();
  const size_t count = components.size();
  for (size_t i = 0; i < count && i < components.size(); ++i) {
    Component& component = *components[i];
    if (Lifecycle::IsLive(component)) call(component, other);
  }
}

template <class Call>
void NotifyBoth(const Ref<Collider>& first, const Ref<Collider>& second, Call call) {
  if (!first || !second) return;
  NotifyObject(*first, *second, call);
  NotifyObject(*second, *first, call);
}

float AlongAxis(Vec3 v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// True when no ray of that length from the origin can reach the collider. The slack keeps the
// test on the safe side of rounding: a collider it passes over is one every ray would miss.
bool BeyondReach(const detail::PlacedCollider& placed, Vec3 origin, float longest) {
  const Vec3 toCenter = placed.shape.center - origin;
  const float limit = longest + placed.reach;
  return Dot(toCenter, toCenter) > limit * limit * 1.0001f + 1e-4f;
}

// True when the box about the collider's bounding sphere misses the bounds, so that its own
// bounds, which that box holds, must miss them too. The slack keeps it so through rounding.
bool OutOfBounds(const detail::PlacedCollider& placed, const detail::Bounds& bounds) {
  const float reach = placed.reach * 1.0001f + 1e-4f;
  const Vec3 c = placed.shape.center;
  return c.x + reach < bounds.min.x || bounds.max.x < c.x - reach || c.y + reach < bounds.min.y ||
         bounds.max.y < c.y - reach || c.z + reach < bounds.min.z || bounds.max.z < c.z - reach;
}

}  // namespace

void Collider::OnEnable() {
  world().physics().Add(*this);
}

void Collider::OnDisable() {
  world().physics().Remove(*this);
}

Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
  collider._serial = _nextSerial++;
  _colliders.push_back(&collider);
  _placed.emplace_back();
  _sweepPhase = 0;
  _sweepStale = true;
}

void Physics::Remove(Collider& collider) {
  const auto found = std::ranges::find(_colliders, &collider);
  if (found == _colliders.end()) return;
  _placed.erase(_placed.begin() + (found - _colliders.begin()));
  _colliders.erase(found);
  _sweepPhase = 0;
  _sweepStale = true;
}

void Physics::BeginPhase() {
  ++_phase;
  _inPhase = true;
}

void Physics::EndPhase() {
  ++_phase;
  _inPhase = false;
}

void Physics::BeginQuery() const {
  if (!_inPhase) ++_phase;
}

const detail::PlacedCollider& Physics::Placed(size_t index) const {
  detail::PlacedCollider& placed = _placed[index];
  if (placed.phase != _phase && detail::Replace(placed, *_colliders[index], _phase))
    _sweepStale = true;
  return placed;
}

const detail::Bounds& Physics::PlacedBounds(size_t index) const {
  const detail::PlacedCollider& placed = Placed(index);
  if (!placed.bounds) _placed[index].bounds = detail::BoundsOf(placed.shape);
  return *placed.bounds;
}

// So few are tried faster one by one than the sweep is kept sorted.
template <class Visit>
void Physics::ForEachCandidate(Vec3 point, float reach, Visit&& visit) const {
  if (_colliders.size() <= kFewColliders) {
    for (size_t c = 0; c < _colliders.size(); ++c) visit(c);
    return;
  }
  FindCandidates(point, reach);
  for (const size_t c : _candidates) visit(c);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           uint32_t layerMask, const Collider* ignore,
                                           QueryTriggers triggers) const {
  const Vec3 unit = Normalized(direction);
  if (Dot(unit, unit) == 0) return std::nullopt;
  BeginQuery();
  std::optional<RaycastHit> nearest;
  ForEachCandidate(origin, maxDistance, [&](size_t c) {
    Collider* collider = _colliders[c];
    if (collider == ignore || !(layerMask & LayerBit(collider->gameObject().layer))) return;
    if (collider->isTrigger && triggers == QueryTriggers::kIgnore) return;
    const float reach = nearest ? nearest->distance : maxDistance;
    const detail::PlacedCollider& placed = Placed(c);
    // The candidates' window is as wide as the largest collider, so most are still far off.
    if (BeyondReach(placed, origin, reach)) return;
    const auto entry = detail::EnterShape(placed, origin, unit, reach);
    if (!entry || (nearest && entry->distance >= nearest->distance)) return;
    nearest = RaycastHit{collider, origin + unit * entry->distance, entry->normal, entry->distance};
  });
  return nearest;
}

void Physics::SimulateBodies(float dt) {
  // A body's move may disable bodies; the list is read by index.
  for (size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->Simulate(dt);
}

void Physics::ForEachSolidNear(const detail::Bounds& bounds,
                               const std::function<void(const Collider&)>& fn) const {
  BeginQuery();
  for (size_t c = 0; c < _colliders.size(); ++c)
    if (!_colliders[c]->isTrigger && detail::Overlap(bounds, PlacedBounds(c))) fn(*_colliders[c]);
}

// The nearest entry of each ray is kept as a plain collider and entry, and only turned into a
// hit, with its reference to the collider, once every collider has been tried.
void Physics::RaycastFan(Vec3 origin, std::span<const Ray> rays, uint32_t layerMask,
                         const Collider* ignore, std::span<std::optional<RaycastHit>> hits) const {
  BeginQuery();
  _units.clear();
  _nearest.assign(rays.size(), {});
  float longest = 0;
  for (size_t i = 0; i < rays.size(); ++i) {
    _units.push_back(Normalized(rays[i].direction));
    if (Dot(_units[i], _units[i]) != 0) longest = std::max(longest, rays[i].maxDistance);
  }
  ForEachCandidate(origin, longest, [&](size_t c) {
    Collider* collider = _colliders[c];
    if (collider == ignore || !(layerMask & LayerBit(collider->gameObject().layer))) return;
    const detail::PlacedCollider& placed = Placed(c);
    if (BeyondReach(placed, origin, longest)) return;
    detail::ShapeSight sight(placed, origin);
    for (size_t i = 0; i < rays.size(); ++i) {
      if (Dot(_units[i], _units[i]) == 0) continue;
      Nearest& nearest = _nearest[i];
      const float reach = nearest.collider ? nearest.distance : rays[i].maxDistance;
      const auto entry = sight.Enter(_units[i], reach);
      if (!entry || (nearest.collider && entry->distance >= nearest.distance)) continue;
      nearest = {collider, entry->distance, entry->normal};
    }
  });
  for (size_t i = 0; i < rays.size(); ++i) {
    const Nearest& nearest = _nearest[i];
    if (!nearest.collider) {
      hits[i].reset();
      continue;
    }
    hits[i] = RaycastHit{nearest.collider, origin + _units[i] * nearest.distance, nearest.normal,
                         nearest.distance};
  }
}

// Rebuilt only when a collider came, went or moved since the last build.
void Physics::BuildSweep() const {
  for (size_t c = 0; c < _colliders.size(); ++c) Placed(c);
  _sweepPhase = _phase;
  if (!_sweepStale) return;
  _sweepStale = false;
  Vec3 low{}, high{};
  for (size_t c = 0; c < _colliders.size(); ++c) {
    const Vec3 center = _placed[c].shape.center;
    if (c == 0) low = high = center;
    low = {std::min(low.x, center.x), std::min(low.y, center.y), std::min(low.z, center.z)};
    high = {std::max(high.x, center.x), std::max(high.y, center.y), std::max(high.z, center.z)};
  }
  const Vec3 spread = high - low;
  _sweepAxis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  _sweep.clear();
  _sweepReach = 0;
  for (size_t c = 0; c < _colliders.size(); ++c) {
    const detail::PlacedCollider& placed = _placed[c];
    _sweep.push_back({AlongAxis(placed.shape.center, _sweepAxis), c});
    _sweepReach = std::max(_sweepReach, placed.reach);
  }
  std::ranges::sort(_sweep, {}, &SweepEntry::key);
}

// Along one axis a collider is no nearer than it is in space, so the window holds every
// collider that BeyondReach would let through. They are tried in index order, as a scan of all
// of them would try them, so that ties go the same way: the window marks them in a bit set
// that is read back in order.
void Physics::FindCandidates(Vec3 point, float reach) const {
  if (_sweepPhase != _phase) BuildSweep();
  const float along = AlongAxis(point, _sweepAxis);
  const float window = (reach + _sweepReach) * 1.0001f + 1e-4f;
  const auto first = std::ranges::lower_bound(_sweep, along - window, {}, &SweepEntry::key);
  const auto last = std::ranges::upper_bound(_sweep, along + window, {}, &SweepEntry::key);
  _marked.assign((_colliders.size() + 63) / 64, 0);
  for (auto entry = first; entry != last; ++entry)
    _marked[entry->index / 64] |= uint64_t{1} << (entry->index % 64);
  _candidates.clear();
  for (size_t word = 0; word < _marked.size(); ++word)
    for (uint64_t bits = _marked[word]; bits != 0; bits &= bits - 1)
      _candidates.push_back(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
}

// Only pairs with a trigger in them can make contacts. The pairs come out in the order of a
// scan over every pair (i, j > i), so the list stays sorted by serials.
void Physics::FindContacts() {
  BeginQuery();
  _found.clear();
  _triggers.clear();
  for (size_t i = 0; i < _colliders.size(); ++i)
    if (_colliders[i]->isTrigger) _triggers.push_back(i);
  const auto check = [&](size_t i, size_t j) {
    Collider& a = *_colliders[i];
    Collider& b = *_colliders[j];
    if (&a.gameObject() == &b.gameObject()) return;
    if (!a.isTrigger && OutOfBounds(Placed(i), PlacedBounds(j))) return;
    if (!b.isTrigger && OutOfBounds(Placed(j), PlacedBounds(i))) return;
    if (!detail::Overlap(PlacedBounds(i), PlacedBounds(j))) return;
    if (!detail::ShapesOverlap(Placed(i).shape, Placed(j).shape)) return;
    _found.push_back({a._serial, b._serial, &a, &b});
  };
  auto laterTrigger = _triggers.begin();
  for (size_t i = 0; i < _colliders.size(); ++i) {
    while (laterTrigger != _triggers.end() && *laterTrigger <= i) ++laterTrigger;
    if (_colliders[i]->isTrigger) {
      for (size_t j = i + 1; j < _colliders.size(); ++j) check(i, j);
    } else {
      for (auto t = laterTrigger; t != _triggers.end(); ++t) check(i, *t);
    }
  }
}

// Contacts come out sorted by serials (colliders are kept in serial order), so the old and the
// new list are compared in one merge pass. Callbacks run after the comparison: they may switch
// colliders on and off, which only changes the next step's list.
void Physics::Step() {
  FindContacts();
  const std::vector<Contact>& current = _found;
  _ended.clear();
  _begun.clear();
  size_t o = 0, n = 0;
  while (o < _contacts.size() || n < current.size()) {
    const Contact* old = o < _contacts.size() ? &_contacts[o] : nullptr;
    const Contact* now = n < current.size() ? &current[n] : nullptr;
    const auto key = [](const Contact* c) { return ContactKey(c->firstSerial, c->secondSerial); };
    if (old && now && key(old) == key(now)) {
      ++o, ++n;
    } else if (old && (!now || key(old) < key(now))) {
      _ended.push_back(old);
      ++o;
    } else {
      _begun.push_back(now);
      ++n;
    }
  }
  for (const Contact* contact : _ended)
    NotifyBoth(contact->first, contact->second,
               [](Component& c, Collider& other) { Lifecycle::CallTriggerExit(c, other); });
  for (const Contact* contact : _begun)
    NotifyBoth(contact->first, contact->second,
               [](Component& c, Collider& other) { Lifecycle::CallTriggerEnter(c, other); });
  std::swap(_contacts, _found);
}

}  // namespace engine
