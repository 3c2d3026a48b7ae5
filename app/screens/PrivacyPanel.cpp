#include "screens/PrivacyPanel.h"

#include <functional>

#include "backend/ServerManager.h"
#include "screens/DialogPanel.h"
#include "screens/ScreenManagers.h"

namespace glint {

// Nothing goes on until the user has chosen: the dialog's veil takes every touch.
void BuildPrivacyPanel(engine::GameObject& root, const ScreenManagers& managers) {
  BuildDialogPanel(
      root, {.cardHeight = 628,
             .titleId = "Privacy Title",
             .messageId = "Privacy Text",
             .messageTop = 128,
             .messageHeight = 320,
             .back = {"ShowPrivacyPolicy", "Read Policy",
                      std::bind_front(&ServerManager::ShowPrivacyPolicy, &managers.server)},
             .ahead = {"AcceptPrivacyPolicy", "Accept",
                       std::bind_front(&ServerManager::AcceptPrivacyPolicy, &managers.server)}});
}

}  // namespace glint
