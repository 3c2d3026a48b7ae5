// The text form of every stored record, in one place so that no other source file of the app
// compiles the JSON library for it. A record missing here fails to link.
#include "backend/ServerManager.h"
#include "chains/ChainManager.h"
#include "engine/RecordJson.h"
#include "hunt/CounterLimit.h"
#include "hunt/GlobalKeys.h"
#include "hunt/MiniMode.h"
#include "hunt/ShinyManager.h"
#include "hunt/StepSize.h"
#include "kept/KeptHunts.h"
#include "localisation/LanguageManager.h"
#include "localisation/OptionsManager.h"
#include "overlay/OverlayManager.h"
#include "overlay/OverlayStyle.h"
#include "persistence/DataManager.h"
#include "persistence/SyncState.h"
#include "timer/TimeManager.h"

template struct engine::RecordText<glint::ChainManager::UserData>;
template struct engine::RecordText<glint::CounterLimit::UserData>;
template struct engine::RecordText<glint::DataManager::UserData>;
template struct engine::RecordText<glint::KeptHunts::UserData>;
template struct engine::RecordText<glint::GlobalKeys::UserData>;
template struct engine::RecordText<glint::LanguageManager::UserData>;
template struct engine::RecordText<glint::MiniMode::UserData>;
template struct engine::RecordText<glint::OptionsManager::UserData>;
template struct engine::RecordText<glint::OverlayManager::UserData>;
template struct engine::RecordText<glint::OverlayStyle::UserData>;
template struct engine::RecordText<glint::ServerManager::UserData>;
template struct engine::RecordText<glint::ShinyManager::UserData>;
template struct engine::RecordText<glint::StepSize::UserData>;
template struct engine::RecordText<glint::SyncMark>;
template struct engine::RecordText<glint::SyncState>;
template struct engine::RecordText<glint::TimeManager::UserData>;
