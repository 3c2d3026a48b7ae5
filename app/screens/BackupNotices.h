#pragma once

#include "chains/ChainManager.h"
#include "engine/Event.h"
#include "engine/Scene.h"
#include "persistence/DataManager.h"

namespace glint {

// Tells the user on screen when the backup did not land (BackupNotice, once per run) and when
// the start-up merged this device's copy with the cloud's (a Notice).
engine::Subscriptions ShowBackupNotices(engine::Scene& scene, DataManager& data,
                                        ChainManager& chains);

}  // namespace glint
