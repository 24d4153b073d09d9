/*
 * Walks one fixed, ordered table of key and value pairs and joins them into a query, putting "&"
 * between pairs. Values go through UrlEscape on the way out, while the keys are literals of this
 * code and are written as they stand.
 */
#include "game/services/analytics/hit_query.h"

#include <array>
#include <utility>

namespace furlong::services {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, a byte above 0x7F would be negative and byte >> 4 would index before
    // the digit table. The byte 0xE9 splits into 14 and 9 and becomes "%E9".
    const auto byte = static_cast<unsigned char>(c);
    if (IsUnreserved(byte)) {
      escaped += c;
      continue;
    }
    escaped += '%';
    escaped += kHexDigits[byte >> 4];
    escaped += kHexDigits[byte & 0xF];
  }
  return escaped;
}

std::string HitQuery(const HitValues& values, std::string_view screen) {
  // The pairs are views into values and screen, so the table must not outlive this call.
  const std::array<std::pair<std::string_view, std::string_view>, 15> keys{{
      {"v", "1"},
      {"ul", "en-us"},
      {"t", "appview"},
      {"sr", values.resolution},
      {"an", values.appName},
      {"a", "448166238"},
      {"tid", values.propertyId},
      {"aid", values.packageId},
      {"cid", values.clientId},
      {"_u", ".sB"},
      {"av", values.appVersion},
      {"_v", "ma1b3"},
      {"cd", screen},
      {"qt", "2500"},
      {"z", "185"},
  }};
  std::string query;
  for (const auto& [key, value] : keys) {
    if (!query.empty()) query += '&';
    query += key;
    query += '=';
    query += UrlEscape(value);
  }
  return query;
}

}  // namespace furlong::services
