/*
 * Turns the text of a setting into a backend choice, matching whole words and URL schemes
 * case-sensitively.
 */
#include "service/BackendChoice.h"

namespace service_client {

std::optional<BackendChoice> ParseBackendChoice(std::string_view text) {
  if (text == "embedded") return BackendChoice{BackendKind::Embedded, {}};
  if (text == "offline") return BackendChoice{BackendKind::Offline, {}};
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (text.starts_with(scheme) && text.size() > scheme.size()) {
      return BackendChoice{BackendKind::Http, std::string(text)};
    }
  }
  return std::nullopt;
}

}  // namespace service_client
