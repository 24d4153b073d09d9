#pragma once

#include <string>
#include <typeinfo>

namespace furlong::services {

// The type's own name, without its namespaces: "StorePageOpener".
std::string ShortTypeName(const std::type_info& type);

}  // namespace furlong::services
