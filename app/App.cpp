/*
 * Assembles the whole app in one constructor and then steps it frame by frame. Each manager is
 * built over references to those made before it, so the order of the AddManager calls is also the
 * dependency order. AddManager gives a manager to the engine's assets and to managers_, and
 * BuildFirstScene passes that list, with the boot steps, to the scene's Manager component. Links
 * that can't go through a constructor are made with callbacks and subscriptions. RunFrames and
 * RunFor then drive the finished app.
 */
#include "App.h"

#include <utility>

#include "ads/AdsManager.h"
#include "ads/VideoAdsManager.h"
#include "analytics/AnalyticsHelper.h"
#include "audio/AudioManager.h"
#include "backend/BootSignIn.h"
#include "backend/PrivacyGate.h"
#include "backend/ServerManager.h"
#include "backend/SocialMediaFile.h"
#include "backend/facade/Data.h"
#include "backend/facade/Login.h"
#include "chains/ChainManager.h"
#include "diagnostics/DebugOverlay.h"
#include "diagnostics/MobileDebug.h"
#include "engine/AudioListener.h"
#include "frame/EscapeAndroid.h"
#include "frame/Manager.h"
#include "frame/ResourceManager.h"
#include "frame/RoutinesSingleton.h"
#include "frame/ScreenNames.h"
#include "hunt/CounterLimit.h"
#include "hunt/DesktopKeys.h"
#include "hunt/GameCatalog.h"
#include "hunt/GlobalKeys.h"
#include "hunt/MiniMode.h"
#include "hunt/ShinyManager.h"
#include "hunt/StepSize.h"
#include "hunt/UndoHistory.h"
#include "kept/KeptHunts.h"
#include "localisation/LanguageFiles.h"
#include "localisation/LanguageManager.h"
#include "localisation/OptionsManager.h"
#include "overlay/OverlayManager.h"
#include "overlay/OverlayStyle.h"
#include "persistence/BackupManager.h"
#include "persistence/DataManager.h"
#include "screens/BackupNotices.h"
#include "screens/DebugKeyToggle.h"
#include "screens/HouseAdPresenter.h"
#include "screens/Notice.h"
#include "screens/ScreenTemplates.h"
#include "screens/Theme.h"
#include "screens/Toast.h"
#include "service/EngineServiceLog.h"
#include "service/TransportFactory.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {

// Adapts the static facade calls to the function fields of CloudAccess. The lambdas keep no state,
// so the result can be copied freely.
CloudAccess CloudOverFacade() {
  using Data = HalvethServer::Data::Client;
  return CloudAccess{
      .isLogged = HalvethServer::Login::isLogged,
      .getUserData = [](auto result, auto error) { Data::GetVersionedUserData(result, error); },
      .getTitlesData = [](auto result, auto error) { Data::GetTitlesData(result, error); },
      .setUserData =
          [](std::map<std::string, std::string> data, std::optional<service::DataVersion> basedOn,
             auto outcome) { Data::SetUserData(std::move(data), basedOn, std::move(outcome)); }};
}

// The lambdas hold `data` by reference, so these steps must not outlive the DataManager, which
// managers_ owns.
BootSteps BootStepsOver(DataManager& data) {
  return BootSteps{.waitForConsent = WaitForPrivacyConsent,
                   .logIn = LogIn,
                   .loadLegacySave = [&data] { data.LoadObsolete(); },
                   .loadTitleData = DataManager::LoadAllTitleData,
                   .loadUserData = DataManager::LoadAllUserData,
                   .allowSaving =
                       [&data] {
                         // Set before the two completions, so both already run with saving
                         // allowed; the obsolete load is completed ahead of the cloud merge.
                         data.canSave = true;
                         data.CompleteObsoleteLoad();
                         data.CompleteCloudMerge();
                       }};
}
}  // namespace

// The initialisers depend on each other in member order: the log needs the engine's completions,
// the transport needs the log, and the client needs the transport and the completions. Reordering
// the members in the header would break this chain.
App::App(engine::Platform& platform, AppOptions options)
    : randomSeeds_(options.randomSeed),
      engine_(platform),
      serviceLog_(service_client::EngineServiceLog(engine_.completions())),
      transport_(service_client::MakeTransport(options.backend,
                                               platform.device().persistentDataPath, serviceLog_)),
      serviceClient_(*transport_, engine_.completions()) {
  // These four are members and not entries of managers_, so the engine's assets know them but the
  // scene's Manager component doesn't get them in its list.
  engine_.assets().Add(frameState_);
  engine_.assets().Add(mobileDebugState_);
  engine_.assets().Add(huntScreenState_);
  engine_.assets().Add(randomSeeds_);
  // Comes first because the step size, counter limit, undo history and kept hunts below are all
  // built over it.
  ShinyManager& hunt =
      AddManager<ShinyManager>(GameCatalog::Load(options.contentDir / "games.json"));
  TimeManager& timer = AddManager<TimeManager>();
  ChainManager& chains = AddManager<ChainManager>();
  DataManager& data = AddManager<DataManager>();
  // Set before BuildFirstScene hands out the boot steps, so the cloud calls are in place by the
  // time any step can run.
  data.cloud = CloudOverFacade();
  AddManager<BackupManager>();
  AddManager<LanguageManager>(LanguageFiles::FromFolder(options.contentDir / "languages"));
  OptionsManager& optionsManager = AddManager<OptionsManager>();
  AddManager<OverlayStyle>();
  AddManager<OverlayManager>();
  ResourceManager& screens = AddManager<ResourceManager>(ScreenCatalog::Authored());
  ServerSettings serverSettings = options.server;
  // With an Http backend its URL replaces whatever backup server options.server named; any other
  // kind keeps the configured one.
  if (options.backend.kind == service_client::BackendKind::Http)
    serverSettings.backupServer = options.backend.url;
  ServerManager& server = AddManager<ServerManager>(
      std::move(serverSettings), LoadSocialMedias(options.contentDir / "social.json"));
  // Passes a function instead of a number, so the total is the one at the moment of the call, not
  // the one at start-up.
  server.FollowSavedChains(chains.onChainSaved, [&chains] { return chains.numChainsTotal(); });
  // Both ad networks draw through this one presenter, so it must exist before them, and it can't
  // be made until the server and options managers are.
  adPresenter_ = std::make_unique<HouseAdPresenter>(server, optionsManager);
  houseAds_ =
      std::make_unique<ads::HouseAdNetwork>(*adPresenter_, options.adSettings, options.randomSeed);
  // The neighbouring seed keeps the two networks apart while both still follow from one option:
  // seed 7 gives 7 and 8. The sum is unsigned, so the largest seed wraps to 0.
  videoAds_ = std::make_unique<ads::VideoNetwork>(*adPresenter_, options.adSettings,
                                                  options.randomSeed + 1);
  videoAds_->Initialize({VideoAdsManager::kRewardedPlacement, VideoAdsManager::kVideoPlacement});
  AdsManager& adsManager = AddManager<AdsManager>(*houseAds_);
  // The timer is older than the ads manager, so the two are joined by a callback here.
  timer.PaceInterstitials([&adsManager] { adsManager.ShowInterstitial(); });
  AddManager<VideoAdsManager>(*videoAds_);
  AddManager<AudioManager>(
      SoundCatalogue::Load(options.contentDir / "sounds" / "catalogue.json", platform.audio()),
      [&optionsManager] { return optionsManager.fxValue(); }, options.randomSeed);
  analytics_ = std::make_unique<analytics::EventService>(platform.device().persistentDataPath,
                                                         options.analytics);
  AddManager<AnalyticsHelper>(
      *analytics_,
      AnalyticsHelper::Sources{
          .ads = adsManager, .options = optionsManager, .server = server, .chains = chains});
  // Last, so the records saved before them keep their order.
  AddManager<StepSize>(hunt);
  AddManager<CounterLimit>(hunt);
  // Needed by KeptHunts on the next line, so it can't move below it.
  UndoHistory& history = AddManager<UndoHistory>(hunt);
  AddManager<KeptHunts>(hunt, timer, history);
  AddManager<DesktopKeys>(platform.device().persistentDataPath);
  AddManager<GlobalKeys>();
  AddManager<MiniMode>(options.startMini);
  RegisterScreenTemplates(
      engine_, options.contentDir,
      ScreenManagers{.hunt = hunt, .chains = chains, .screens = screens, .server = server});
  // Every manager must be added by now: the scene takes a copy of the list, and one added later
  // would be missing from it.
  BuildFirstScene(BootStepsOver(data));
  if (options.startNotice) ShowNotice(engine_.scene(), *options.startNotice);
  // The window's entry box for names looks like the app's own cards.
  platform.keyboard().SetLook({.veil = theme::kVeil,
                               .card = theme::kSurface,
                               .field = theme::kSurfaceRaised,
                               .text = theme::kText,
                               .confirm = theme::kAccent,
                               .onConfirm = theme::kOnAccent,
                               .cancel = theme::kSurfaceRaised});
  // Looks the scene up at each message instead of keeping a reference to it. The captured `this`
  // is why the subscriptions are stored as members of the app.
  const auto tellUser = [this](const std::string& textId) {
    ShowToastOnScreen(engine_.scene(), textId);
  };
  tellUser_.push_back(server.onTellUser.Subscribe(tellUser));
  tellUser_.push_back(optionsManager.onTellUser.Subscribe(tellUser));
  backupNotices_ = ShowBackupNotices(engine_.scene(), data, chains);
  saveFailedNotice_ = data.onSaveFailed.Subscribe(
      [this](const std::string& textId) { ShowNotice(engine_.scene(), textId); });
}

// Defaulted here and not in the header, where HouseAdPresenter is only declared and its unique_ptr
// could not be destroyed.
App::~App() = default;

// Defined in this source file, so only code here can use it. The returned reference stays valid
// while managers_ grows, since growth moves the pointers and not the managers.
template <typename T, typename... Args>
T& App::AddManager(Args&&... args) {
  auto manager = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *manager;
  engine_.assets().Add(added);
  managers_.push_back(std::move(manager));
  return added;
}

void App::BuildFirstScene(BootSteps bootSteps) {
  engine::Scene& scene = engine_.scene();
  scene.CreateObject("Menus");
  scene.CreateObject("Panels");
  scene.CreateObject(kNoticesName);
  // Over every screen and notice.
  scene.CreateObject(HouseAdPresenter::kAdsName);
  scene.CreateObject("RoutinesSingleton").AddComponent<RoutinesSingleton>();
  scene.CreateObject("EscapeAndroid").AddComponent<EscapeAndroid>();
  scene.CreateObject("Main Camera").AddComponent<engine::AudioListener>();
  // Before the managers are created, so the console holds their first lines too.
  BuildDebugOverlay(scene).gameObject().AddComponent<DebugKeyToggle>();

  // Plain pointers in the order the managers were added; managers_ stays the owner. The engine is
  // destroyed before managers_, so the component doesn't outlive what it points to.
  std::vector<HalvethSingleton*> listSO;
  for (const auto& manager : managers_) listSO.push_back(manager.get());
  scene.CreateObject("Manager").AddComponent<Manager>(screen::kMainMenu, std::move(listSO),
                                                      std::vector<std::string>{}, nullptr,
                                                      std::move(bootSteps));
}

void App::RunDrivenFrame() {
  // Waiting comes first so that the answers are in before the frame runs, not left for a later
  // one.
  serviceClient_.AwaitAnswers();
  engine_.RunFrame();
}

// Quitting is checked before each frame, so a quit in frame 3 of 10 skips the other seven. A count
// of zero or less runs nothing.
void App::RunFrames(int count) {
  for (int i = 0; i < count && !engine_.hasQuit(); ++i) RunDrivenFrame();
}

void App::RunFor(double seconds) {
  // A fixed end time, so a call runs whole frames and may pass it: from 2.0, RunFor(0.6) with 0.25
  // s frames stops at 2.75. The next call counts from there.
  const double until = engine_.time().time + seconds;
  // Same tolerance as timed waits, so RunFor(0.6) covers a 0.6 s wait.
  while (engine_.time().time + 1e-6 < until && !engine_.hasQuit()) RunDrivenFrame();
}

}  // namespace glint
