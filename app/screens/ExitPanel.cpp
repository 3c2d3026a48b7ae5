/*
 * Describes the quit dialog and leaves the drawing to BuildDialogPanel. Both handlers keep the
 * address of managers.screens, which therefore has to outlive the panel. The message ends at 124 +
 * 120 = 244, above the buttons at 288.
 */
#include "screens/ExitPanel.h"

#include <functional>

#include "frame/ResourceManager.h"
#include "screens/DialogPanel.h"
#include "screens/ScreenManagers.h"

namespace glint {

void BuildExitPanel(engine::GameObject& root, const ScreenManagers& managers) {
  BuildDialogPanel(
      root, {.cardHeight = 440,
             .titleId = "Exit Title",
             .messageId = "Exit Text",
             .messageTop = 124,
             .messageHeight = 120,
             .back = {"CloseCurrentPanel", "No",
                      std::bind_front(&ResourceManager::CloseCurrentPanel, &managers.screens)},
             .ahead = {"QuitApplication", "Yes",
                       std::bind_front(&ResourceManager::QuitApplication, &managers.screens)}});
}

}  // namespace glint
