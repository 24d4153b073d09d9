#include "game/services/analytics/ip_literal.h"

#include <arpa/inet.h>

#include <array>

namespace furlong::services {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

std::optional<std::string> IpLiteralIn(std::string_view reply) {
  const std::string text(Trimmed(reply));
  // The parser stops at a NUL byte; what follows it must not ride along.
  if (text.find('\0') != std::string::npos) return std::nullopt;
  std::array<unsigned char, 16> address{};
  if (inet_pton(AF_INET, text.c_str(), address.data()) == 1 ||
      inet_pton(AF_INET6, text.c_str(), address.data()) == 1)
    return text;
  return std::nullopt;
}

}  // namespace furlong::services
