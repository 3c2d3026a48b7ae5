/*
 * Draws the account page: the player's account and profile, the fields that change them, and the
 * friends. Account, profile and friends list are copies from the last answers, so a change sent
 * from here shows only after the matching "Update" or "Search" button has fetched them again. The
 * text fields edit members of the window, which keep their text from frame to frame and are read
 * when a button is pressed.
 */
#include <imgui.h>

#include <string>

#include "backend/facade/Login.h"
#include "backend/facade/User.h"
#include "console/HalvethServerGUI.h"
#include "engine/DateText.h"
#include "engine/Engine.h"

namespace glint {

namespace {

constexpr const char* kLongDatePattern = "EEEE, MMMM d, y";

// Gives the weekday, month name, day and year in local time, worded for the locale of the device's
// culture.
std::string LongDate(service::Timestamp time) {
  engine::Platform& platform = engine::Engine::Current().platform();
  return engine::FormatLocalTime(engine::SystemLocalTime(time), kLongDatePattern,
                                 platform.device().culture.localeName);
}

}  // namespace

void HalvethServerGUI::DrawUserPage() {
  DrawHeading("User/Friends", true);
  if (api != static_cast<int>(APIType::Client)) return;
  using User = HalvethServer::User::Client;
  // The account and profile of an earlier answer may still be held after signing out, so they are
  // shown only while someone is signed in.
  const bool signedIn = HalvethServer::Login::isLogged();

  if (controls_.Button("Update Account Info", "HalvethServer.User.Client.GetAccountInfoByPlayerId",
                       -1.0f))
    User::GetAccountInfoByPlayerId(HalvethServer::Login::playerId(),
                                   [this](const service::AccountInfo& answer) {
                                     accountInfo = answer;
                                     Answered();
                                   });
  if (signedIn && accountInfo) controls_.Label("Username: " + accountInfo->username);

  if (controls_.Button("Update Profile Model", "HalvethServer.User.Client.GetProfile", -1.0f))
    User::GetProfile(HalvethServer::Login::playerId(),
                     [this](const service::PlayerProfile& answer) {
                       profileModel = answer;
                       Answered();
                     });
  if (signedIn && profileModel) {
    // The service may leave out the name, the last login or the locations. A missing name leaves
    // the caption alone, and the other two lines are not drawn at all.
    controls_.Label("Display Name: " + profileModel->displayName.value_or(""));
    if (profileModel->lastLogin)
      controls_.Label("Last Login: " + LongDate(*profileModel->lastLogin));
    // A list that is present can still be empty, and front() needs at least one element.
    if (profileModel->locations && !profileModel->locations->empty()) {
      const service::PlayerLocation& first = profileModel->locations->front();
      controls_.Label("Location: " + first.continentCode + " " + first.countryCode + " " +
                      first.city);
    }
  }

  controls_.TextField("Display Name: ", "displayName", displayName, 115.0f);
  ImGui::SameLine();
  // Several buttons here are captioned "Update", "Add" or "Remove"; the part after "##" is not
  // drawn but keeps them apart for ImGui and for queued presses.
  if (controls_.Button("Update##displayName", "HalvethServer.User.Client.UpdateDisplayName", 60.0f))
    User::UpdateDisplayName(displayName, {});
  controls_.TextField("Contact email: ", "contactEmail", contactEmail, 115.0f);
  ImGui::SameLine();
  if (controls_.Button("Update##contactEmail", "HalvethServer.User.Client.AddOrUpdateEmail", 60.0f))
    User::AddOrUpdateEmail(contactEmail);
  if (controls_.Button("Remove##contactEmail", "HalvethServer.User.Client.RemoveEmail", 60.0f))
    User::RemoveEmail();

  ImGui::Dummy(ImVec2(0.0f, 10.0f));
  // The group makes the three fields one item, so SameLine puts the tall "Save" button beside the
  // whole stack and not beside the last field.
  ImGui::BeginGroup();
  controls_.TextField("Password: ", "newPassword", newPassword, 135.0f);
  controls_.TextField("Username: ", "newUsername", newUsername, 135.0f);
  controls_.TextField("Login email: ", "loginEmail", loginEmail, 135.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  if (controls_.Button("Save", "HalvethServer.User.Client.AddPassword", -1.0f, 70.0f))
    User::AddPassword(newUsername, newPassword, loginEmail);

  DrawFriends();
}

// Each "Add" button sends the field on its own line, "Add using all" sends the three together, and
// removing goes by the id alone.
void HalvethServerGUI::DrawFriends() {
  using User = HalvethServer::User::Client;
  controls_.Label("Friend Configuration");
  controls_.TextField("FriendID", "friendID", friendID, 130.0f);
  ImGui::SameLine();
  if (controls_.Button("Add##friendID", "HalvethServer.User.Client.AddFriendByPlayerId", 40.0f))
    User::AddFriendByPlayerId(friendID);
  controls_.TextField("Email", "friendEmail", friendEmail, 130.0f);
  ImGui::SameLine();
  if (controls_.Button("Add##friendEmail", "HalvethServer.User.Client.AddFriendByEmail", 40.0f))
    User::AddFriendByEmail(friendEmail);
  controls_.TextField("Username", "friendUsername", friendUsername, 130.0f);
  ImGui::SameLine();
  if (controls_.Button("Add##friendUsername", "HalvethServer.User.Client.AddFriendByUsername",
                       40.0f))
    User::AddFriendByUsername(friendUsername);
  if (controls_.Button("Add using all", "HalvethServer.User.Client.AddFriend", -1.0f))
    User::AddFriend(friendID, friendEmail, friendUsername);
  if (controls_.Button("Remove friend", "HalvethServer.User.Client.RemoveFriend", -1.0f))
    User::RemoveFriend(friendID);
  if (controls_.Button("Search Friends", "HalvethServer.User.Client.GetFriends", -1.0f))
    User::GetFriends(false, false, [this](const std::vector<service::FriendInfo>& answer) {
      // Only this answer fills the list, so a friend just added or removed shows after the next
      // search.
      friendsList = answer;
      Answered();
    });
  // The colour is popped right after the title, so the names below keep the usual one.
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.6f, 0.6f, 0.6f, 1.0f));
  controls_.Label("Friends List");
  ImGui::PopStyleColor();
  for (const service::FriendInfo& friendEntry : friendsList) controls_.Label(friendEntry.username);
}

}  // namespace glint
