#include "screens/RatePanel.h"

#include "backend/ServerManager.h"
#include "frame/ResourceManager.h"
#include "screens/Calls.h"
#include "screens/DialogPanel.h"

namespace glint {

void BuildRatePanel(engine::GameObject& root) {
  BuildDialogPanel(
      root, {.cardHeight = 440,
             .titleId = "Rate Title",
             .messageId = "Rate Text",
             .messageTop = 124,
             .messageHeight = 120,
             .back = {"CloseCurrentPanel", "Later", Call(&ResourceManager::CloseCurrentPanel)},
             // The store page opens over the app; the prompt has done its job either way.
             .ahead = {"RateApp", "Rate Now", [] {
                         Call (&ServerManager::RateApp)();
                         Call (&ResourceManager::CloseCurrentPanel)();
                       }}});
}

}  // namespace glint
