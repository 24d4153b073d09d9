#pragma once

namespace engine {

class World;

// One player action: everything the world saves while this lives reaches the disk together or
// not at all. When the commit fails, the preferences go back to what the disk holds and the
// world tells the player that the action was not saved.
class SaveScope {
 public:
  explicit SaveScope(World& world);
  ~SaveScope();
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;

 private:
  World& _world;
};

}  // namespace engine
