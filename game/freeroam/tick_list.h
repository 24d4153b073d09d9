#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"

namespace furlong::freeroam {

// One of the game manager's callback lists. A component may join more than once (each join
// is called), and may leave or be destroyed while the list runs: an entry that left is not
// called again, one whose owner is gone is never called.
class TickList {
 public:
  void Add(engine::Component& owner, std::function<void()> tick);
  // Removes the owner's earliest entry.
  void Remove(const engine::Component& owner);
  // Calls the entries in the order they joined; entries that join meanwhile wait for the next run.
  void Run();
  size_t size() const;
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    engine::Ref<engine::Component> owner;
    std::function<void()> tick;
    bool removed = false;
  };
  std::vector<Entry> _entries;
  int _running = 0;
};

// The interfaces of framework components that tick through the game manager.
class IUpdateOptimizer {
 public:
  virtual ~IUpdateOptimizer() = default;
  virtual void AddUpdate() = 0;
  virtual void RemoveUpdate() = 0;
  virtual void TickUpdate() = 0;
};

class IFixedUpdateOptimizer {
 public:
  virtual ~IFixedUpdateOptimizer() = default;
  virtual void AddFixedUpdate() = 0;
  virtual void RemoveFixedUpdate() = 0;
  virtual void FixedTickUpdate() = 0;
};

}  // namespace furlong::freeroam
