/*
 * Shows one of two layouts according to a flag that lives in ShinyManager: Start reads it, the
 * button toggles it there, and both hand the result to UpdateUI.
 */
#include "hunt/ChangeView.h"

#include "engine/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

// Alpha alone would leave an invisible layout still catching taps meant for the other one, so
// raycasts and interaction are switched with it.
void ShowLayout(engine::ui::Group* layout, bool shown) {
  if (layout == nullptr) return;
  layout->SetAlpha(shown ? 1.0f : 0.0f);
  layout->SetBlocksRaycasts(shown);
  layout->SetInteractable(shown);
}

}  // namespace

void ChangeView::Start() {
  if (ShinyManager* hunt = ShinyManager::Instance()) UpdateUI(hunt->inView1());
}

void ChangeView::ChangeViewUI() {
  ShinyManager* hunt = ShinyManager::Instance();
  if (hunt == nullptr) {
    engine::LogError("The layout can't change without the hunt state");
    return;
  }
  UpdateUI(hunt->ChangeView());
}

void ChangeView::UpdateUI(bool inView1) {
  if (fields_.viewImage != nullptr) {
    fields_.viewImage->SetSprite(inView1 ? fields_.view1Sprite : fields_.view2Sprite);
    // Follows SetSprite because the size is taken from the picture now set.
    fields_.viewImage->SetNativeSize();
  }
  ShowLayout(fields_.cgView1, inView1);
  ShowLayout(fields_.cgView2, !inView1);
}

}  // namespace glint
