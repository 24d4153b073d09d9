#include "engine/save_scope.h"

#include "engine/world.h"

namespace engine {

SaveScope::SaveScope(World& world) : _world(world) {
  _world.saves().Begin();
}

// The preferences may hold changes not yet written; they belong to this action.
SaveScope::~SaveScope() {
  _world.prefs().Save();
  if (!_world.saves().End()) _world.prefs().Reload();
}

}  // namespace engine
