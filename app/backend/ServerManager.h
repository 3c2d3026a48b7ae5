#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backend/ServerSettings.h"
#include "backend/SocialMedia.h"
#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

class Chain;

// The app's dealings with the outside world that are not hunting: the privacy consent that
// gates the boot, the rating prompt, the nickname, following the maker's accounts, sharing a
// text on the social network, and the first-run flag of the tutorial.
class ServerManager : public SingletonAsset<ServerManager> {
 public:
  // The persisted record.
  struct UserData {
    static constexpr std::string_view key = "ServerManager+UserData";
    // The user went to the store page to rate the app.
    bool r = false;
    // The tutorial has not been offered yet.
    bool ft = true;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("r", &UserData::r), engine::Field("ft", &UserData::ft)};
    }
  };

  using Callback = std::function<void()>;

  explicit ServerManager(ServerSettings settings, std::vector<SocialMedia> medias = {});

  void OnCreate() override;
  void OnBegin() override;
  void OnPause(bool pauseStatus) override;

  // The nickname typed in this run; not kept across restarts.
  const std::string& nickName() const { return nickName_; }
  bool isRated() const { return isRated_; }
  bool firstTime() const { return firstTime_; }
  // The player this device signed in as, for the user to quote to support; empty until then.
  static const std::string& playerId();

  bool PrivacyAccepted() const { return privacyAccepted == 1; }
  // Records consent on this device for good.
  void AcceptPrivacyPolicy();
  // Opens the policy's own page inside the app.
  void ShowPrivacyPolicy();

  // The chain store's save notice and its total of saved chains, which pace the rating prompt;
  // given by the app, since the store sits above this manager.
  void FollowSavedChains(engine::Event<Chain&>& onChainSaved, std::function<int()> chainsSaved);
  // Offers the rating panel at every third saved chain until the user has rated.
  void CheckRate(const Chain& chain);
  // Opens the app's store page and remembers that the user rated; without a store page it
  // says so, and still does not ask again.
  void RateApp();

  void NameChanged(std::string_view name);
  // Sends the nickname to the backend as the display name; does nothing while signed out.
  void SaveNameToServer(Callback resultCallback = {}, Callback errorCallback = {});

  // Opens the account's page the first time in this run; later calls do nothing. An account
  // without an address says so.
  void SocialFollow(SocialMedia& sm);
  std::vector<SocialMedia>& socialMedias() { return medias; }
  // Where the records' backup lives: a server's address, or empty for this device only.
  const std::string& backupServer() const { return settings_.backupServer; }

  // Copies the text to the clipboard and says so, then opens the social network's compose page,
  // when one is configured, with the maker's mention and the text.
  void Share(std::string_view text, std::string_view tag);

  // True on the first call after the data was created, false from then on.
  bool FirstTime();

  void SaveData();
  void LoadData();
  void ResetData();

  engine::Event<> onAppRated;
  engine::Event<> onNameSaved;
  // With the followed account's id.
  engine::Event<int> onSocialFollow;
  // With the tag the share was made under.
  engine::Event<const std::string&> onShare;
  // With the language-table id of a short message about what a tap did, for the screen to
  // show: a link without an address, a text put on the clipboard.
  engine::Event<const std::string&> onTellUser;

 private:
  ServerSettings settings_;
  // The accounts offered for following.
  std::vector<SocialMedia> medias;
  std::string nickName_;
  bool isRated_ = false;
  bool firstTime_ = true;
  // A follow was started and the app has not come back to the foreground since.
  bool socialFollow = false;
  int privacyAccepted = 0;
  SocialMedia* mediaFollow = nullptr;
  std::function<int()> chainsSaved_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
