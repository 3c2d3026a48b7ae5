#include "screens/PrivacyPanel.h"

#include "backend/ServerManager.h"
#include "screens/Calls.h"
#include "screens/DialogPanel.h"

namespace glint {

// Nothing goes on until the user has chosen: the dialog's veil takes every touch.
void BuildPrivacyPanel(engine::GameObject& root) {
  BuildDialogPanel(
      root,
      {.cardHeight = 628,
       .titleId = "Privacy Title",
       .messageId = "Privacy Text",
       .messageTop = 128,
       .messageHeight = 320,
       .back = {"ShowPrivacyPolicy", "Read Policy", Call(&ServerManager::ShowPrivacyPolicy)},
       .ahead = {"AcceptPrivacyPolicy", "Accept", Call(&ServerManager::AcceptPrivacyPolicy)}});
}

}  // namespace glint
