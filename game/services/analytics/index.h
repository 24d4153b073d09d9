#pragma once

// The analytics. Screens reach them through ScreenServices::Analytics (../screen_services.h).
//   VelAnalytics      the analytics service: starts the analytics SDK and logs the events
//   Filter            turns a free text into an event name (event_name_filter.h)
//   WebAnalyticsHits  sends screen-view hits to web analytics, one sender per HitRole
//   HitQuery          the query of one hit, every value escaped (hit_query.h)
//   GetRegion         the device's country, asked once per start
//   IpLiteralIn       the address in an IP-echo reply, checked (ip_literal.h)
