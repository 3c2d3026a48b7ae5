#include "backend/PrivacyGate.h"

#include <string>

#include "backend/ServerManager.h"
#include "engine/Log.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"

namespace glint {

engine::Routine WaitForPrivacyConsent() {
  // An app without the server manager keeps no consent to ask for.
  ServerManager* server = ServerManager::Instance();
  if (server == nullptr || server->PrivacyAccepted()) co_return;
  ResourceManager* screens = ResourceManager::Instance();
  if (screens == nullptr) {
    // Boot still waits: nothing goes on without consent.
    engine::LogError("Error: No hay gestor de pantallas para abrir el panel (" +
                     std::string(screen::kPrivacyPanel) + ")");
    co_await engine::WaitUntil([server] { return server->PrivacyAccepted(); });
    co_return;
  }
  while (!server->PrivacyAccepted()) {
    // The back key closes whatever panel is current; boot cannot go on without consent, so
    // the panel comes back rather than leaving the user on a loading screen for ever. The
    // policy's page, opened from it, stays until it is closed.
    const std::string current = screens->GetCurrentPanel();
    if (current != screen::kPrivacyPanel && current != screen::kPolicyPanel)
      screens->LoadPanel(screen::kPrivacyPanel);
    co_await engine::NextFrame();
  }
  screens->CloseCurrentPanel();
}

}  // namespace glint
