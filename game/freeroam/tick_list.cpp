/*
 * Runs callbacks in joining order and stays valid while they change the list: a removal during a
 * run only marks its entry, and the outermost run erases marked and ownerless entries once it
 * ends.
 */
#include "game/freeroam/tick_list.h"

#include <algorithm>

namespace furlong::freeroam {

void TickList::Add(engine::Component& owner, std::function<void()> tick) {
  _entries.push_back({&owner, std::move(tick)});
}

void TickList::Remove(const engine::Component& owner) {
  for (Entry& entry : _entries)
    if (!entry.removed && entry.owner.get() == &owner) {
      entry.removed = true;
      break;
    }
  if (_running == 0) std::erase_if(_entries, [](const Entry& e) { return e.removed; });
}

void TickList::Run() {
  ++_running;
  // Taken before the loop, so newly joined entries wait; nothing is erased while _running is above
  // 0, so the indices hold.
  const size_t count = _entries.size();
  for (size_t i = 0; i < count; ++i) {
    // Copied out: a tick may add entries, which moves the vector.
    if (_entries[i].removed || !_entries[i].owner) continue;
    const auto tick = _entries[i].tick;
    tick();
  }
  --_running;
  if (_running == 0) std::erase_if(_entries, [](const Entry& e) { return e.removed || !e.owner; });
}

size_t TickList::size() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(),
                                           [](const Entry& e) { return !e.removed && e.owner; }));
}

}  // namespace furlong::freeroam
