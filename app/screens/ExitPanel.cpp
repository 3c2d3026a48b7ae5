#include "screens/ExitPanel.h"

#include "frame/ResourceManager.h"
#include "screens/Calls.h"
#include "screens/DialogPanel.h"

namespace glint {

void BuildExitPanel(engine::GameObject& root) {
  BuildDialogPanel(root,
                   {.cardHeight = 440,
                    .titleId = "Exit Title",
                    .messageId = "Exit Text",
                    .messageTop = 124,
                    .messageHeight = 120,
                    .back = {"CloseCurrentPanel", "No", Call(&ResourceManager::CloseCurrentPanel)},
                    .ahead = {"QuitApplication", "Yes", Call(&ResourceManager::QuitApplication)}});
}

}  // namespace glint
