// The text form of the console's example record; the app's own records have theirs in
// RecordTexts.cpp, which knows nothing of the console.
#include "console/HalvethServerGUI.h"
#include "engine/RecordJson.h"

template struct engine::RecordText<glint::HalvethServerGUI::Coins>;
