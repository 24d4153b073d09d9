#include "engine/link_opener.h"

#include "engine/log.h"
#include "engine/net.h"

namespace engine {

bool LinkOpener::Open(std::string_view url) {
  // The refused text is not echoed: it may hold control characters.
  if (!IsWebUrl(url)) {
    LogError("Link refused: only http and https links are opened");
    return false;
  }
  std::string link(url);
  if (_launcher) return _launcher(link);
  Log("Link recorded: " + link);
  _recorded.push_back(std::move(link));
  return true;
}

}  // namespace engine
