#pragma once

#include <curl/curl.h>

#include <optional>

namespace engine::detail {

// libcurl's entry points, opened by the first web request rather than at start: libcurl brings
// its TLS, SSH and directory libraries, megabytes a game whose services are off never uses.
struct CurlLibrary {
  decltype(&::curl_global_init) globalInit;
  decltype(&::curl_global_cleanup) globalCleanup;
  decltype(&::curl_easy_init) easyInit;
  decltype(&::curl_easy_cleanup) easyCleanup;
  decltype(&::curl_easy_setopt) easySetopt;
  decltype(&::curl_easy_getinfo) easyGetinfo;
  decltype(&::curl_easy_strerror) easyStrerror;
  decltype(&::curl_multi_init) multiInit;
  decltype(&::curl_multi_cleanup) multiCleanup;
  decltype(&::curl_multi_add_handle) multiAddHandle;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle;
  decltype(&::curl_multi_perform) multiPerform;
  decltype(&::curl_multi_poll) multiPoll;
  decltype(&::curl_multi_wakeup) multiWakeup;
  decltype(&::curl_multi_info_read) multiInfoRead;
};

// The system's libcurl (ABI 4), loaded until the process ends; nothing when it cannot be opened
// or lacks an entry point.
std::optional<CurlLibrary> OpenCurlLibrary();

}  // namespace engine::detail
