/*
 * Fills the keys card and shows or hides it. Show reads the key map, the file's path and the
 * global keys' state anew at each call, so nothing is kept between openings. While the card is
 * open, only the global keys switch is redrawn, after a tap on it.
 */
#include "screens/KeysCardUI.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hunt/DesktopKeys.h"
#include "hunt/GlobalKeys.h"
#include "localisation/LanguageManager.h"
#include "screens/OptionsPanelUI.h"

namespace glint {

namespace {
constexpr const char* kNoKey = "-";

// No keys give "-", and the keys A and B give "A, B": the comma is added only once there is text
// before it.
std::string Listed(const std::vector<std::string>& keys) {
  if (keys.empty()) return kNoKey;
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}
}  // namespace

void KeysCardUI::Show() {
  const DesktopKeys* keys = DesktopKeys::Instance();
  // Without DesktopKeys the card still lists the default keys, while the file line shows "-".
  const KeyMap map = keys != nullptr ? keys->map() : KeyMap::Defaults();
  for (const Row& row : fields_.rows)
    if (row.keys != nullptr) row.keys->SetText(Listed(map.KeysOf(row.action)));
  if (fields_.file != nullptr)
    fields_.file->SetText(keys != nullptr && !keys->file().empty() ? keys->file().string()
                                                                   : kNoKey);
  ShowGlobalKeys();
  gameObject().SetActive(true);
}

void KeysCardUI::ChangeGlobalKeys() {
  if (GlobalKeys* global = GlobalKeys::Instance()) global->ChangeGlobalKeys();
  // Reads the state back rather than assuming that it flipped, so the switch shows what is really
  // in force.
  ShowGlobalKeys();
}

void KeysCardUI::ShowGlobalKeys() {
  const GlobalKeys* global = GlobalKeys::Instance();
  if (global == nullptr || fields_.globalKeys == nullptr) return;
  LanguageManager* languages = LanguageManager::Instance();
  // A session that cannot catch keys for other windows says so on the switch itself.
  if (!global->enabled() && !global->unavailable().empty() && languages != nullptr)
    fields_.globalKeys->SetText(
        languages->GetText("Global Keys Unavailable", LanguageManager::LanguageType::UI));
  else
    OptionsPanelUI::ShowSwitch(fields_.globalKeys, global->enabled());
}

void KeysCardUI::Hide() { gameObject().SetActive(false); }

}  // namespace glint
