/*
 * Builds three kinds of house ad as objects under the scene's "Ads" object: a full-screen card, a
 * banner strip and a video overlay. The two full-screen kinds remove themselves and then report
 * back through the callbacks in the show request, with an AdOverlayClock handling their timing.
 * The banner has no callbacks; it stays until HideBanner, and while it is up the menus and panels
 * are shortened by its height. When the "Ads" object is absent, AddOverlay returns null and the
 * show method ends without drawing or calling back.
 */
#include "screens/HouseAdPresenter.h"

#include "backend/ServerManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiObject.h"
#include "localisation/LanguageManager.h"
#include "localisation/OptionsManager.h"
#include "screens/AdOverlayClock.h"
#include "screens/ScreenParts.h"
#include "screens/Theme.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Layout;

constexpr const char* kInterstitialName = "HouseInterstitial";
constexpr const char* kBannerName = "HouseBanner";
constexpr const char* kVideoName = "HouseVideo";
// Shares made from the card, told apart from a chain's.
constexpr const char* kShareTag = "HouseAdShare";
constexpr float kCardWidth = 624.0f;

// The small "Ad" mark every house ad carries, at the top left of `parent`.
void AddAdMark(GameObject& parent) {
  engine::ui::TextStyle style = theme::Caption(24);
  style.color = theme::kAccent;
  style.horizontal = engine::ui::HorizontalAlign::Left;
  parts::AddLocalisedLabel(parent, "AdMark", Layout::Box(24, 16, 120, 32), "Ad", style);
}

// The close control at the top right of `parent`.
GameObject& AddClose(GameObject& parent, std::string name, std::function<void()> onClick) {
  // Both anchors sit on the parent's top right corner and the offsets count from there: x from
  // -208 to -24 and y from 24 to 112 give a control of 184 by 88, 24 in from both edges.
  const Layout topRight{{1.0f, 0.0f}, {1.0f, 0.0f}, {-208.0f, 24.0f}, {-24.0f, 112.0f}};
  return parts::AddTextButton(parent, std::move(name), topRight, theme::kSurfaceRaised, "Close",
                              theme::Title(28), std::move(onClick))
      .gameObject();
}

void Close(GameObject& overlay) { overlay.scene().Destroy(overlay); }

// While the banner shows the window keeps a band for it under the screens' whole height, and the
// menus and panels end above it, so it covers none of their controls; with no banner they have
// the whole window again.
void LeaveRoomForBanner(engine::Scene& scene, float height) {
  // The window's reserved band and the layers' bottom offset must get the same height, otherwise
  // the banner and the screens would no longer line up. With a height of 100 each layer ends 100
  // above the bottom; with 0 it fills its parent again.
  engine::Engine::Current().platform().SetReservedBottom(height);
  for (const char* layer : {"Menus", "Panels"}) {
    GameObject* screens = scene.Find(layer);
    if (screens == nullptr) continue;
    const Layout above{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, -height}};
    // A layer may have no RectTransform yet. It gets one the first time, and later calls only
    // change its layout.
    if (auto* placed = screens->GetComponent<engine::ui::RectTransform>())
      placed->SetLayout(above);
    else
      screens->AddComponent<engine::ui::RectTransform>(above);
  }
}

// Unlike a label's caption, this text is handed on to be shared, so without a language manager it
// is empty instead of being the raw id.
std::string LocalText(const char* textId) {
  LanguageManager* languages = LanguageManager::Instance();
  return languages != nullptr ? languages->GetText(textId, LanguageManager::LanguageType::UI)
                              : std::string();
}

}  // namespace

// Each call creates a new child and never looks for an existing one of that name; ShowBanner
// therefore hides the old strip itself.
GameObject* HouseAdPresenter::AddOverlay(const char* name) {
  engine::Scene& scene = engine::Engine::Current().scene();
  GameObject* ads = scene.Find(kAdsName);
  if (ads == nullptr) {
    engine::LogError(std::string("The house ad ") + name + " cannot be shown: no " + kAdsName +
                     " object in the scene");
    return nullptr;
  }
  return &ads->CreateChild(name);
}

void HouseAdPresenter::ShowInterstitial(ads::InterstitialShow show) {
  GameObject* overlay = AddOverlay(kInterstitialName);
  if (overlay == nullptr) return;
  overlay->AddComponent<engine::ui::RectTransform>(Layout::Fill());
  overlay->AddComponent<engine::ui::Image>("", theme::kBackground);
  AddAdMark(*overlay);
  // The handler copies onClosed, because `show` is gone by the time the button is pressed. The
  // overlay is removed before the callback runs, so whatever the caller does next no longer finds
  // this ad in front.
  GameObject& close = AddClose(*overlay, "CloseAd", [overlay, onClosed = show.onClosed] {
    Close(*overlay);
    onClosed();
  });
  // Hidden from the start; the clock receives the control together with the delay after which it
  // is to appear.
  close.SetActive(false);
  AdOverlayClock::Fields clock;
  clock.revealed = &close;
  clock.revealAfterSeconds = show.closeDelaySeconds;
  overlay->AddComponent<AdOverlayClock>(std::move(clock));

  auto& card =
      parts::AddCard(*overlay, "Card", Layout::Centered(0, 0, kCardWidth, 640), theme::kSurface);
  GameObject& body = card.gameObject();
  parts::AddLabel(body, "Name", Layout::TopBand(48, 96, 40), "Glint", theme::Counter(88));
  parts::AddLocalisedLabel(body, "Title", Layout::TopBand(160, 72, 40), "House Ad Title",
                           theme::Headline(44));
  parts::AddLocalisedLabel(body, "Message", Layout::TopBand(240, 120, 40), "House Ad Text",
                           theme::Body());
  // Wraps a button's action so that the caller learns the user has left the app, after the action
  // itself has run. Both functions are copied into the result, which outlives this method.
  const auto leave = [onLeft = show.onLeftApplication](std::function<void()> action) {
    return [onLeft, action = std::move(action)] {
      action();
      onLeft();
    };
  };
  parts::AddTextButton(body, "Share", Layout::Box(40, 392, 544, 96), theme::kAccent, "Share",
                       theme::OnAccent(),
                       leave([this] { server_.Share(LocalText("House Ad Share"), kShareTag); }));
  // The two lower buttons share the width of the one above: 40 to 304 and 320 to 584, with 16
  // between them and 40 left on the 624 wide card.
  parts::AddTextButton(body, "RateApp", Layout::Box(40, 504, 264, 96), theme::kSurfaceRaised,
                       "Rate App", theme::Title(28), leave([this] { server_.RateApp(); }));
  parts::AddTextButton(body, "Follow", Layout::Box(320, 504, 264, 96), theme::kSurfaceRaised,
                       "Follow Us", theme::Title(28), leave([this] { Follow(); }));
}

void HouseAdPresenter::Follow() {
  // The list may be empty, and front() on an empty vector is undefined, so this check has to come
  // first.
  const std::vector<SocialMedia>& accounts = server_.socialMedias();
  if (accounts.empty()) {
    engine::LogWarning("The house ad has no account to follow");
    return;
  }
  options_.OpenURL(accounts.front().url);
}

void HouseAdPresenter::ShowBanner(int height) {
  // Takes down an earlier strip, so showing twice, perhaps with another height, leaves one banner.
  // It also gives the screens their whole height back, which is what remains if the overlay can't
  // be created below.
  HideBanner();
  GameObject* strip = AddOverlay(kBannerName);
  if (strip == nullptr) return;
  strip->AddComponent<engine::ui::RectTransform>(Layout::BottomBand(0, static_cast<float>(height)));
  // Room is made only once the strip exists, so a failed show leaves no empty band.
  LeaveRoomForBanner(strip->scene(), static_cast<float>(height));
  strip->AddComponent<engine::ui::Image>("", theme::kSurfaceRaised);
  AddAdMark(*strip);
  parts::AddLocalisedLabel(*strip, "Message", Layout::Fill(40), "House Banner", theme::Body(28));
}

void HouseAdPresenter::HideBanner() {
  engine::Scene& scene = engine::Engine::Current().scene();
  if (GameObject* ads = scene.Find(kAdsName))
    if (GameObject* strip = ads->FindChild(kBannerName)) Close(*strip);
  // Runs even when no strip was found, so calling this with no banner up is harmless and the
  // layout ends at full height either way.
  LeaveRoomForBanner(scene, 0.0f);
}

void HouseAdPresenter::ShowVideo(ads::VideoShow show) {
  GameObject* overlay = AddOverlay(kVideoName);
  if (overlay == nullptr) return;
  overlay->AddComponent<engine::ui::RectTransform>(Layout::Fill());
  overlay->AddComponent<engine::ui::Image>("", theme::kBackground);
  AddAdMark(*overlay);
  // This control is there from the first moment, unlike the interstitial's. Leaving by it calls
  // onClosed, while reaching the end calls onFinished, so the caller can tell a video cut short
  // from one watched through.
  AddClose(*overlay, "CloseVideo", [overlay, onClosed = show.onClosed] {
    Close(*overlay);
    onClosed();
  });
  parts::AddLabel(*overlay, "Name", Layout::Centered(0, -80, 600, 120), "Glint",
                  theme::Counter(112));
  parts::AddLocalisedLabel(*overlay, "Message", Layout::Centered(0, 40, 600, 96), "House Video",
                           theme::Body());
  // The clock below keeps a pointer to this bar. Both live under the same overlay and are removed
  // with it.
  auto& bar = engine::ui::AddUiObject(*overlay, "Progress", Layout::BottomBand(96, 16, 64))
                  .AddComponent<engine::ui::ProgressBar>(theme::kAccent, theme::kSurfaceRaised);
  overlay->AddComponent<AdOverlayClock>(
      AdOverlayClock::Fields{.progress = &bar,
                             .lengthSeconds = show.lengthSeconds,
                             .onEnd = [overlay, onFinished = show.onFinished] {
                               Close(*overlay);
                               onFinished();
                             }});
}

}  // namespace glint
