/*
 * Fills the card's labels each time it opens, so it shows the bindings of that moment, then
 * activates its object. Hide only deactivates it.
 */
#include "screens/KeysCardUI.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hunt/DesktopKeys.h"

namespace glint {

namespace {
constexpr const char* kNoKey = "-";

// Two keys A and B become "A, B"; an action without keys shows the dash.
std::string Listed(const std::vector<std::string>& keys) {
  if (keys.empty()) return kNoKey;
  std::string text;
  for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}
}  // namespace

void KeysCardUI::Show() {
  const DesktopKeys* keys = DesktopKeys::Instance();
  // Without DesktopKeys the card still opens, with the default bindings and a dash for the file.
  const KeyMap map = keys != nullptr ? keys->map() : KeyMap::Defaults();
  for (const Row& row : fields_.rows)
    if (row.keys != nullptr) row.keys->SetText(Listed(map.KeysOf(row.action)));
  if (fields_.file != nullptr)
    fields_.file->SetText(keys != nullptr && !keys->file().empty() ? keys->file().string()
                                                                   : kNoKey);
  gameObject().SetActive(true);
}

void KeysCardUI::Hide() { gameObject().SetActive(false); }

}  // namespace glint
