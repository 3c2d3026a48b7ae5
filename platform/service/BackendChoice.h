#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace service_client {

enum class BackendKind { Embedded, Offline, Http };

// Which service the app talks to: `embedded`, `offline`, or a server's http:// or https://
// address.
struct BackendChoice {
  BackendKind kind = BackendKind::Embedded;
  std::string url;
  friend bool operator==(const BackendChoice&, const BackendChoice&) = default;
};

// Empty when the text is none of those.
std::optional<BackendChoice> ParseBackendChoice(std::string_view text);

}  // namespace service_client
