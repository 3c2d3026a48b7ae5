// Pages whose facade operations are not built yet: their heading only, until they are.
#include "diagnostics/console/HalvethServerGUI.h"
namespace glint {
void HalvethServerGUI::DrawLeaderboardPage() { DrawHeading("Leaderboards & Prize Tables", true); }
void HalvethServerGUI::DrawUserPage() { DrawHeading("User/Friends", true); }
void HalvethServerGUI::DrawFriends() {}
void HalvethServerGUI::DrawItemsPage() { DrawHeading("Purchase/Items", true); }
void HalvethServerGUI::DrawContentPage() { DrawHeading("Content", true); }
}  // namespace glint
