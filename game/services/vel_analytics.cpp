/*
 * Creates the analytics SDK object only in the copy that wins the instance slot, so LogScreen on a
 * losing copy does nothing until Start removes it.
 */
#include "game/services/vel_analytics.h"

#include "engine/world.h"
#include "game/services/event_name_filter.h"
#include "game/services/service_instance.h"

namespace furlong::services {

void VelAnalytics::Awake() {
  if (ClaimServiceInstance(_instance, *this)) _analytics.emplace(world().dataFolder());
}

void VelAnalytics::Start() {
  RemoveLosingCopy(_instance, *this);
}

void VelAnalytics::LogScreen(std::string_view text) {
  if (_analytics) _analytics->LogEvent(Filter(text));
}

}  // namespace furlong::services
