/*
 * Keeps the user's consent, rating, nickname and first-run state, and carries out the taps that
 * lead out of the app. The state takes two paths to storage: consent goes straight to the device's
 * preferences, while the rated and first-run flags travel in a UserData record when DataManager
 * raises its save and load events. OnBegin connects those events, and FollowSavedChains has to
 * come before it. Outcomes go out as events, so this code draws nothing itself beyond asking
 * ResourceManager for a panel.
 */
#include "backend/ServerManager.h"

#include "backend/PercentEncode.h"
#include "backend/facade/Login.h"
#include "backend/facade/User.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// 1 once the privacy policy was accepted on this device; never copied to the backend.
constexpr const char* kPrivacyAcceptedKey = "DA98U3289FJA0AEDF";
constexpr const char* kStorePageAddress = "market://details?id=";
// The short messages of onTellUser.
constexpr const char* kNoAddressText = "No Address";
constexpr const char* kShareCopiedText = "Share Copied";
// The rating panel is offered at every this many saved chains.
constexpr int kChainsPerRatePrompt = 3;

engine::Platform& Platform() { return engine::Engine::Current().platform(); }
}  // namespace

ServerManager::ServerManager(ServerSettings settings, std::vector<SocialMedia> medias)
    : settings_(std::move(settings)), medias(std::move(medias)) {}

const std::string& ServerManager::playerId() { return HalvethServer::Login::playerId(); }

void ServerManager::OnCreate() { ResetData(); }

void ServerManager::OnBegin() {
  // The subscriptions are made only here. If DataManager is missing at this moment, its later save
  // and load events do not reach this object.
  if (DataManager* data = DataManager::Instance()) {
    subscriptions_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
    subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  } else {
    engine::LogError("Error: ServerManager no puede guardar sus datos sin DataManager");
  }
  // The counter is set by FollowSavedChains. Without it the run goes on, but CheckRate returns
  // early each time.
  if (!chainsSaved_)
    engine::LogError("Error: ServerManager no puede ofrecer la valoracion sin ChainManager");
  // Consent given in an earlier run is unknown until this line; before it privacyAccepted is 0 and
  // PrivacyAccepted answers false.
  privacyAccepted = Platform().preferences().GetInt(kPrivacyAcceptedKey, 0);
}

void ServerManager::OnPause(bool pauseStatus) {
  if (pauseStatus) return;
  // Coming back to the foreground ends a pending follow. While canSave is false the mark is left
  // in place for a later return.
  DataManager* data = DataManager::Instance();
  if (data == nullptr || !data->canSave || !socialFollow) return;
  mediaFollow = nullptr;
  socialFollow = false;
}

void ServerManager::AcceptPrivacyPolicy() {
  privacyAccepted = 1;
  Platform().preferences().SetInt(kPrivacyAcceptedKey, 1);
}

void ServerManager::ShowPrivacyPolicy() {
  if (ResourceManager* screens = ResourceManager::Instance())
    screens->LoadPanel(screen::kPolicyPanel);
  else
    engine::LogError("Error: No hay gestor de pantallas para abrir el panel (" +
                     std::string(screen::kPolicyPanel) + ")");
}

void ServerManager::FollowSavedChains(engine::Event<Chain&>& onChainSaved,
                                      std::function<int()> chainsSaved) {
  // Replaces the counter but adds a subscription, so a second call would make CheckRate run twice
  // for one saved chain.
  chainsSaved_ = std::move(chainsSaved);
  subscriptions_.push_back(
      onChainSaved.Subscribe([this](const Chain& chain) { CheckRate(chain); }));
}

void ServerManager::CheckRate(const Chain& /*chain*/) {
  // The empty check must precede the call, since calling an empty std::function throws. With 3
  // chains a prompt, totals of 3, 6 and 9 open the panel, while 4 leaves a remainder of 1 and
  // returns.
  if (isRated_ || !chainsSaved_ || chainsSaved_() % kChainsPerRatePrompt != 0) return;
  if (ResourceManager* screens = ResourceManager::Instance())
    screens->LoadPanel(screen::kRatePanel);
  else
    engine::LogError("Error: No hay gestor de pantallas para abrir el panel (" +
                     std::string(screen::kRatePanel) + ")");
}

void ServerManager::RateApp() {
  // The user said yes, so the panel does not come back, even where this build has no store
  // page to open.
  isRated_ = true;
  if (settings_.storePackage.empty()) {
    onTellUser(kNoAddressText);
    return;
  }
  // The package identifier completes the address. onAppRated is raised on this path only, not when
  // the store page is lacking.
  Platform().OpenUrl(kStorePageAddress + settings_.storePackage);
  onAppRated();
}

void ServerManager::NameChanged(std::string_view name) { nickName_ = name; }

void ServerManager::SaveNameToServer(Callback resultCallback, Callback errorCallback) {
  // While signed out neither callback is called, so a caller must not wait for one.
  if (!HalvethServer::Login::isLogged()) return;
  HalvethServer::User::Client::UpdateDisplayName(
      nickName_,
      [this, resultCallback = std::move(resultCallback)] {
        // The caller's callback runs before the event, and may be empty.
        if (resultCallback) resultCallback();
        onNameSaved();
      },
      std::move(errorCallback));
}

void ServerManager::SocialFollow(SocialMedia& sm) {
  if (sm.followed) return;
  if (sm.url.empty()) {
    onTellUser(kNoAddressText);
    return;
  }
  // The follow is marked before the page opens, because opening it can send the app to the
  // background and OnPause looks for the mark on return. The account is kept by address, not
  // copied.
  sm.followed = true;
  mediaFollow = &sm;
  socialFollow = true;
  Platform().OpenUrl(sm.url);
  onSocialFollow(sm.id);
}

void ServerManager::Share(std::string_view text, std::string_view tag) {
  Platform().SetClipboardText(text);
  onTellUser(kShareCopiedText);
  if (!settings_.composeAddress.empty()) {
    // For the handle "glint_hunts" and the text "hi" the status is "@glint_hunts hi", sent as
    // "%40glint_hunts%20hi". The clipboard holds the bare text without the mention.
    const std::string status = "@" + settings_.makerHandle + " " + std::string(text);
    Platform().OpenUrl(settings_.composeAddress + PercentEncode(status));
  }
  onShare(std::string(tag));
}

bool ServerManager::FirstTime() {
  const bool first = firstTime_;
  firstTime_ = false;
  return first;
}

void ServerManager::SaveData() {
  // Only these two flags are stored; the nickname and the followed accounts last for the run.
  DataManager::SaveUserData(UserData{.r = isRated_, .ft = firstTime_});
}

void ServerManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    isRated_ = record.r;
    firstTime_ = record.ft;
  });
  // Set outside the callback, so it turns true even if no record was handed over.
  isLoaded = true;
}

void ServerManager::ResetData() {
  // Consent is left alone: it belongs to the device, not to this data.
  nickName_.clear();
  isRated_ = false;
  firstTime_ = true;
}

}  // namespace glint
