/*
 * Turns two events into notices on the scene: a backup problem, with a text chosen by its kind,
 * and a finished merge of chains. The callbacks hold the scene by reference, so they must not run
 * once it is gone.
 */
#include "screens/BackupNotices.h"

#include "screens/Notice.h"

namespace glint {

namespace {
const char* ProblemTextId(DataManager::BackupProblem problem) {
  switch (problem) {
    case DataManager::BackupProblem::Refused:
      return "Backup Refused";
    case DataManager::BackupProblem::Conflict:
      return "Backup Conflict";
    // Shares the final return, which also covers a value outside the enumerators.
    case DataManager::BackupProblem::Failed:
      break;
  }
  return "Backup Failed";
}
}  // namespace

engine::Subscriptions ShowBackupNotices(engine::Scene& scene, DataManager& data,
                                        ChainManager& chains) {
  engine::Subscriptions subscriptions;
  subscriptions.push_back(
      data.onBackupProblem.Subscribe([&scene](DataManager::BackupProblem problem) {
        ShowNotice(scene, ProblemTextId(problem), kBackupNoticeTemplate);
      }));
  subscriptions.push_back(
      chains.onCloudChainsMerged.Subscribe([&scene] { ShowNotice(scene, "Backup Merged"); }));
  return subscriptions;
}

}  // namespace glint
