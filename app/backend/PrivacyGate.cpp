#include "backend/PrivacyGate.h"

#include "backend/ServerManager.h"
#include "engine/Log.h"
#include "frame/ResourceManager.h"

namespace glint {

namespace {
constexpr const char* kPrivacyPanel = "PrivacyPanel";
}  // namespace

engine::Routine WaitForPrivacyConsent() {
  ServerManager* server = ServerManager::Instance();
  ResourceManager* screens = ResourceManager::Instance();
  if (server == nullptr || screens == nullptr) {
    engine::LogError(
        "Error: No se puede pedir el consentimiento de privacidad sin ServerManager "
        "y ResourceManager");
    co_return;
  }
  if (server->PrivacyAccepted()) co_return;
  while (!server->PrivacyAccepted()) {
    // The back key closes whatever panel is current; boot cannot go on without consent, so
    // the panel comes back rather than leaving the user on a loading screen for ever.
    if (screens->GetCurrentPanel() != kPrivacyPanel) screens->LoadPanel(kPrivacyPanel);
    co_await engine::NextFrame();
  }
  screens->CloseCurrentPanel();
}

}  // namespace glint
