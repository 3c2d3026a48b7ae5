/*
 * Lays out the loading screen and attaches the LoadUI that runs it. The bar, the two empty texts
 * and the offline button go to it as pointers; it fills the texts and keeps the button hidden
 * until the boot offers to work offline.
 */
#include "screens/LoadingMenu.h"

#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiObject.h"
#include "frame/Manager.h"
#include "screens/LoadUI.h"
#include "screens/Notice.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

using engine::ui::Layout;

void BuildLoadingMenu(engine::GameObject& root) {
  root.AddComponent<engine::ui::RectTransform>(Layout::Fill());
  root.AddComponent<engine::ui::Image>("", theme::kBackground);
  parts::AddPicture(root, "Logo", Layout::Centered(0, -200, 176, 176), "charm");
  parts::AddLabel(root, "Title", Layout::Centered(0, -40, 600, 120), "Glint", theme::Headline(96));
  parts::AddLocalisedLabel(root, "Loading", Layout::Centered(0, 80, 600, 48), "Loading",
                           theme::Caption(30));

  LoadUI::Fields fields;
  fields.bar = &engine::ui::AddUiObject(root, "bar", Layout::Centered(0, 140, 440, 16))
                    .AddComponent<engine::ui::ProgressBar>(theme::kAccent, theme::kSurfaceRaised);
  // The centres of this text and the offline button are 130 apart. Their half heights, 60 and 48,
  // leave 22 between them, so both can show at once.
  fields.errorText =
      &parts::AddLabel(root, "errorText", Layout::Centered(0, 230, 600, 120), "", theme::Body());
  // Boots on the local store for this run; the next start tries to sign in again.
  fields.workOffline =
      &parts::AddTextButton(root, "WorkOffline", Layout::Centered(0, 360, 440, 96),
                            theme::kSurfaceRaised, "Work Offline", theme::Title(30),
                            [&root] {
                              Manager::WorkOffline();
                              ShowNotice(root.scene(), "Working Offline");
                            })
           .gameObject();
  fields.versionText =
      &parts::AddLabel(root, "versionText", Layout::BottomBand(40, 40), "", theme::Caption());
  // Added last because LoadUI copies fields and its Awake writes to the labels and the bar.
  root.AddComponent<LoadUI>(fields);
}

}  // namespace glint
