#pragma once

#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glint {

// The container of the short notices, over every menu and panel.
inline constexpr const char* kNoticesName = "Notices";
inline constexpr const char* kNoticeTemplate = "Notice";
// The same notice for a backup that did not land, under a name of its own.
inline constexpr const char* kBackupNoticeTemplate = "BackupNotice";

// The template of a notice: a band at the top of the screen that stays until the user closes
// it, so a message that matters is not missed; touches elsewhere reach the screens below.
void BuildNotice(engine::GameObject& root);

// Shows the text under `textId` of the language tables in a new notice of that template.
void ShowNotice(engine::Scene& scene, const std::string& textId,
                const char* templateName = kNoticeTemplate);

}  // namespace glint
