/*
 * Loads libcurl at run time and fills a table of its functions, so callers go through the returned
 * pointers instead of linking to the library. The result is all or nothing: either every entry is
 * set or there is no table.
 */
#include "engine/detail/curl_library.h"

#include <dlfcn.h>

namespace engine::detail {
namespace {

constexpr const char* kSoname = "libcurl.so.4";

// Function is deduced from the table's field, so the untyped address takes on the signature
// declared in curl.h.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

}  // namespace

std::optional<CurlLibrary> OpenCurlLibrary() {
  // Never closed: its TLS libraries register clean-up that runs at exit.
  void* library = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves the library's functions during the load, so an unresolved one fails here
  // rather than in the middle of a request.
  if (!library) return std::nullopt;
  CurlLibrary curl{};
  const bool complete = Find(library, "curl_global_init", curl.globalInit) &&
                        Find(library, "curl_global_cleanup", curl.globalCleanup) &&
                        Find(library, "curl_easy_init", curl.easyInit) &&
                        Find(library, "curl_easy_cleanup", curl.easyCleanup) &&
                        Find(library, "curl_easy_setopt", curl.easySetopt) &&
                        Find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                        Find(library, "curl_easy_strerror", curl.easyStrerror) &&
                        Find(library, "curl_multi_init", curl.multiInit) &&
                        Find(library, "curl_multi_cleanup", curl.multiCleanup) &&
                        Find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                        Find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                        Find(library, "curl_multi_perform", curl.multiPerform) &&
                        Find(library, "curl_multi_poll", curl.multiPoll) &&
                        Find(library, "curl_multi_wakeup", curl.multiWakeup) &&
                        Find(library, "curl_multi_info_read", curl.multiInfoRead);
  // The chain above stops at the first missing name and leaves later entries null, so a partial
  // table is not handed out.
  if (!complete) return std::nullopt;
  return curl;
}

}  // namespace engine::detail
