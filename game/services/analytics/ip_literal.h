#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace furlong::services {

// The address in an IP-echo reply: the reply without surrounding white space, when that is a
// literal IPv4 or IPv6 address and nothing else. Only such text may go into an address.
std::optional<std::string> IpLiteralIn(std::string_view reply);

}  // namespace furlong::services
