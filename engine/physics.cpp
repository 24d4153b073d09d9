#include "engine/physics.h"

#include <algorithm>
#include <utility>

#include "engine/detail/collision_shape.h"
#include "engine/detail/gjk.h"
#include "engine/detail/lifecycle.h"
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

}  // namespace

void Collider::OnEnable() {
  world().physics().Add(*this);
}

void Collider::OnDisable() {
  world().physics().Remove(*this);
}

void Physics::Add(Collider& collider) {
  collider._serial = _nextSerial++;
  _colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
  std::erase(_colliders, &collider);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                           uint32_t layerMask, const Collider* ignore) const {
  const Vec3 unit = Normalized(direction);
  if (Dot(unit, unit) == 0) return std::nullopt;
  std::optional<RaycastHit> nearest;
  for (Collider* collider : _colliders) {
    if (collider == ignore || !(layerMask & LayerBit(collider->gameObject().layer))) continue;
    const float reach = nearest ? nearest->distance : maxDistance;
    const auto entry = detail::EnterShape(detail::PlaceShape(*collider), origin, unit, reach);
    if (!entry || (nearest && entry->distance >= nearest->distance)) continue;
    nearest = RaycastHit{collider, origin + unit * entry->distance, entry->normal, entry->distance};
  }
  return nearest;
}

void Physics::RaycastFan(Vec3 origin, std::span<const Ray> rays, uint32_t layerMask,
                         const Collider* ignore, std::span<std::optional<RaycastHit>> hits) const {
  std::vector<Vec3> units;
  for (size_t i = 0; i < rays.size(); ++i) {
    hits[i].reset();
    units.push_back(Normalized(rays[i].direction));
  }
  for (Collider* collider : _colliders) {
    if (collider == ignore || !(layerMask & LayerBit(collider->gameObject().layer))) continue;
    const detail::WorldShape shape = detail::PlaceShape(*collider);
    for (size_t i = 0; i < rays.size(); ++i) {
      if (Dot(units[i], units[i]) == 0) continue;
      std::optional<RaycastHit>& nearest = hits[i];
      const float reach = nearest ? nearest->distance : rays[i].maxDistance;
      const auto entry = detail::EnterShape(shape, origin, units[i], reach);
      if (!entry || (nearest && entry->distance >= nearest->distance)) continue;
      nearest =
          RaycastHit{collider, origin + units[i] * entry->distance, entry->normal, entry->distance};
    }
  }
}

std::vector<Physics::Contact> Physics::FindContacts() const {
  std::vector<detail::WorldShape> shapes;
  std::vector<detail::Bounds> bounds;
  shapes.reserve(_colliders.size());
  bounds.reserve(_colliders.size());
  for (const Collider* collider : _colliders) {
    shapes.push_back(detail::PlaceShape(*collider));
    bounds.push_back(detail::BoundsOf(shapes.back()));
  }
  std::vector<Contact> contacts;
  for (size_t i = 0; i < _colliders.size(); ++i) {
    Collider& a = *_colliders[i];
    for (size_t j = i + 1; j < _colliders.size(); ++j) {
      Collider& b = *_colliders[j];
      if (!a.isTrigger && !b.isTrigger) continue;
      if (&a.gameObject() == &b.gameObject()) continue;
      if (!detail::Overlap(bounds[i], bounds[j])) continue;
      if (!detail::ShapesOverlap(shapes[i], shapes[j])) continue;
      contacts.push_back({a._serial, b._serial, &a, &b});
    }
  }
  return contacts;
}

// Contacts come out sorted by serials (colliders are kept in serial order), so the old and the
// new list are compared in one merge pass. Callbacks run after the comparison: they may switch
// colliders on and off, which only changes the next step's list.
void Physics::Step() {
  std::vector<Contact> current = FindContacts();
  std::vector<const Contact*> ended, begun;
  size_t o = 0, n = 0;
  while (o < _contacts.size() || n < current.size()) {
    const Contact* old = o < _contacts.size() ? &_contacts[o] : nullptr;
    const Contact* now = n < current.size() ? &current[n] : nullptr;
    const auto key = [](const Contact* c) { return ContactKey(c->firstSerial, c->secondSerial); };
    if (old && now && key(old) == key(now)) {
      ++o, ++n;
    } else if (old && (!now || key(old) < key(now))) {
      ended.push_back(old);
      ++o;
    } else {
      begun.push_back(now);
      ++n;
    }
  }
  for (const Contact* contact : ended)
    NotifyBoth(contact->first, contact->second,
               [](Component& c, Collider& other) { Lifecycle::CallTriggerExit(c, other); });
  for (const Contact* contact : begun)
    NotifyBoth(contact->first, contact->second,
               [](Component& c, Collider& other) { Lifecycle::CallTriggerEnter(c, other); });
  _contacts = std::move(current);
}

}  // namespace engine
