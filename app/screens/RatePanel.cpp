#include "screens/RatePanel.h"

#include <functional>

#include "backend/ServerManager.h"
#include "frame/ResourceManager.h"
#include "screens/DialogPanel.h"
#include "screens/ScreenManagers.h"

namespace glint {

void BuildRatePanel(engine::GameObject& root, const ScreenManagers& managers) {
  BuildDialogPanel(
      root,
      {.cardHeight = 440,
       .titleId = "Rate Title",
       .messageId = "Rate Text",
       .messageTop = 124,
       .messageHeight = 120,
       .back = {"CloseCurrentPanel", "Later",
                std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens)},
       // The store page opens over the app; the prompt has done its job either way.
       .ahead = {"RateApp", "Rate Now", [&server = managers.server, &screens = managers.screens] {
                   server.RateApp();
                   screens.CloseCurrentPanel();
                 }}});
}

}  // namespace glint
