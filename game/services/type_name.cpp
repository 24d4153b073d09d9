/*
 * Demangles a runtime type's name and keeps what follows the last "::", falling back to the raw
 * name when demangling fails.
 */
#include "game/services/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace furlong::services {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace furlong::services
