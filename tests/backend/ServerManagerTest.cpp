/*
 * Exercises the server manager through a running app: the rating offer, privacy consent, the
 * first-run flag, following accounts, sharing, the nickname and links that have no address. Tests
 * that span launches hand the same preference store to a second app, so what the second one sees
 * must have come through that store. Results are read from outside, as the current panel, the URLs
 * the platform opened, the clipboard, the stored values and the notices on screen. The manager is
 * reached through its singleton, so an app must be running before Server() or Screens() is used.
 */
#include "backend/ServerManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AppSession.h"
#include "ConsentedDevice.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessPlatform.h"
#include "localisation/LocalisedText.h"
#include "localisation/OptionsManager.h"

namespace {

using glint::ServerManager;
using glint::test::AppSession;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

constexpr const char* kRecordKey = "ServerManager+UserData";
constexpr const char* kConsentKey = "DA98U3289FJA0AEDF";

ServerManager& Server() { return *ServerManager::Instance(); }
glint::ResourceManager& Screens() { return *glint::ResourceManager::Instance(); }

// Saves a chain as the save panel does and reports whether the rating panel came up; the user
// then closes whatever panel is open.
bool SaveChainOffersRating() {
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  chains.SetChainName("Hunt");
  chains.SaveChain();
  // Read before the panel is closed, since closing it clears the evidence.
  const bool offered = Screens().GetCurrentPanel() == "RatePanel";
  Screens().CloseCurrentPanel();
  return offered;
}

// The saves, counted from 1, at which the rating panel came up.
std::vector<int> RatingOffersOver(int saves, int firstSave = 1) {
  std::vector<int> offeredAt;
  // firstSave only sets the number at which counting starts, so that a later batch can go on from
  // an earlier one; RatingOffersOver(6, 4) labels its saves 4 to 9.
  for (int save = firstSave; save < firstSave + saves; ++save)
    if (SaveChainOffersRating()) offeredAt.push_back(save);
  return offeredAt;
}

// The text of a percent-encoded query value.
std::string PercentDecoded(std::string_view encoded) {
  std::string text;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] != '%') {
      text += encoded[at];
      continue;
    }
    // Reads the two hex digits after the sign in base 16: "%26" gives 38, which is '&'. Two digits
    // must follow each '%'. A '+' is copied as it stands, so a space encoded as '+' would not
    // decode back to a space.
    text += static_cast<char>(std::stoi(std::string(encoded.substr(at + 1, 2)), nullptr, 16));
    // Skips the two digits; the loop's own step then passes the '%'.
    at += 2;
  }
  return text;
}

// A build that has the store page and the social network's compose page.
glint::AppOptions Configured() {
  return {.server = {.storePackage = "app.glint.counter",
                     .composeAddress = "https://posts.test/compose?status="}};
}

class ServerManagerTest : public ::testing::Test {
 protected:
  // Each short message the app showed the user, by its text id.
  std::vector<std::string> ToldOf() {
    std::vector<std::string> told;
    // A scene without "Notices", or a notice without a localised message, adds nothing to the
    // result instead of failing here.
    if (const auto* notices = engine::Engine::Current().scene().Find("Notices"))
      for (const auto& notice : notices->children())
        if (const auto* text = notice->FindChild("Card/Message"))
          if (const auto* label = text->GetComponent<glint::LocalisedText>())
            told.push_back(label->textId);
    return told;
  }

  std::shared_ptr<engine::MemoryPreferences> store_ = std::make_shared<engine::MemoryPreferences>();
};

TEST_F(ServerManagerTest, TheRatingPanelComesAtEveryThirdSavedChain) {
  AppSession session(store_);
  session.Boot();
  // Saves 3 and 6 fall within the seven; the seventh must stay quiet.
  EXPECT_THAT(RatingOffersOver(7), ElementsAre(3, 6));
}

TEST_F(ServerManagerTest, DeletedChainsStillCountTowardsTheRatingPanel) {
  AppSession session(store_);
  session.Boot();
  EXPECT_THAT(RatingOffersOver(2), IsEmpty());
  // Removing from the front until the list is empty leaves no stored chain, so the next save can
  // be the third only if saves are counted, not the chains that remain.
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  while (!chains.GetChains().empty()) chains.RemoveChain(chains.GetChains().front().get());
  EXPECT_TRUE(SaveChainOffersRating());
}

TEST_F(ServerManagerTest, AfterRatingThePanelNeverComesBackNotEvenAfterARestart) {
  {
    AppSession session(store_, Configured());
    session.Boot();
    int rated = 0;
    engine::Subscription token = Server().onAppRated.Subscribe([&] { ++rated; });
    EXPECT_THAT(RatingOffersOver(3), ElementsAre(3));
    Server().RateApp();
    EXPECT_EQ(rated, 1);
    EXPECT_EQ(session.platform().openedUrls().back(), "market://details?id=app.glint.counter");
    // Saves 4 to 9 include 6 and 9, both of which would bring the panel up had the app not been
    // rated.
    EXPECT_THAT(RatingOffersOver(6, 4), IsEmpty());
    session.Quit();
  }
  // The same store is the link to the first launch; the number 12 among saves 10 to 12 would be
  // due for an offer.
  AppSession restarted(store_);
  restarted.Boot();
  EXPECT_TRUE(Server().isRated());
  EXPECT_THAT(RatingOffersOver(3, 10), IsEmpty());
}

TEST_F(ServerManagerTest, ConsentIsKeptOnTheDeviceApartFromTheRecord) {
  // Signed in before, so boot goes on over the offline backend once consent is given.
  glint::test::MarkSignedInOnce(*store_);
  // Outlives both apps, while the inner scope ends the first app before the second one starts on
  // the same platform.
  headless::HeadlessPlatform platform(store_);
  {
    glint::App app(platform);
    app.RunFrame();
    // Checked before accepting, to show that the consent found later comes from the call and not
    // from the prepared device.
    EXPECT_FALSE(Server().PrivacyAccepted());
    Server().AcceptPrivacyPolicy();
    EXPECT_TRUE(Server().PrivacyAccepted());
    // The sign-in's answer comes in the frame after its request; then every record loads.
    app.RunFrames(2);
    // The quit request gets a frame to take effect before the stored values are read.
    platform.RequestQuit();
    app.RunFrame();
  }
  EXPECT_THAT(store_->GetInt(kConsentKey), Optional(1));
  // The record, which the backend copy carries too, holds only the rating and first-run flags.
  EXPECT_THAT(store_->GetString(kRecordKey), Optional(std::string(R"({"r":false,"ft":true})")));
  glint::App relaunched(platform);
  relaunched.RunFrame();
  EXPECT_TRUE(Server().PrivacyAccepted());
}

TEST_F(ServerManagerTest, FirstTimeAnswersTrueOnceForTheLifeOfTheData) {
  {
    AppSession session(store_);
    // The records load once the sign-in has answered, in the second frame; the hunt screen,
    // which asks too, is not open yet.
    session.app().RunFrames(2);
    // The first call uses up the answer, so the order of these two checks matters; the used-up
    // state must then survive the restart below.
    EXPECT_TRUE(Server().FirstTime());
    EXPECT_FALSE(Server().FirstTime());
    session.Quit();
  }
  AppSession restarted(store_);
  restarted.app().RunFrames(2);
  EXPECT_FALSE(Server().FirstTime());
}

TEST_F(ServerManagerTest, AnAccountIsFollowedOncePerLaunch) {
  for (int launch = 0; launch < 2; ++launch) {
    AppSession session(store_);
    session.Boot();
    glint::SocialMedia& account = Server().socialMedias().at(1);
    // The account is a reference into the manager's own list, so this address is the one that is
    // followed.
    account.url = "https://videos.test/glint";
    ASSERT_FALSE(account.followed) << "every launch starts from the authored value";
    std::vector<int> followed;
    engine::Subscription token =
        Server().onSocialFollow.Subscribe([&](int id) { followed.push_back(id); });
    Server().SocialFollow(account);
    // The repeated follow must neither announce the account nor open its address again. The second
    // launch uses the same store and still starts unfollowed, so the flag is not carried over.
    Server().SocialFollow(account);
    EXPECT_THAT(followed, ElementsAre(account.id));
    EXPECT_THAT(session.platform().openedUrls(), ElementsAre(account.url));
    session.Quit();
  }
}

TEST_F(ServerManagerTest, ShareOpensTheComposePageWithTheWholeStatusEncoded) {
  AppSession session(store_, Configured());
  session.Boot();
  // Gives the checks below the compose address and the maker handle that the app was started with.
  const glint::ServerSettings settings = Configured().server;
  std::vector<std::string> tags;
  engine::Subscription token =
      Server().onShare.Subscribe([&](const std::string& tag) { tags.push_back(tag); });

  Server().Share("A & B #1", "ChainShare");
  // The status is the handle, a space and the text, encoded as one value: '@' becomes %40, a space
  // %20, '&' %26 and '#' %23. The clipboard gets the text without the handle.
  EXPECT_EQ(session.platform().openedUrls().back(),
            "https://posts.test/compose?status=%40glint_hunts%20A%20%26%20B%20%231");
  EXPECT_EQ(session.platform().ClipboardText(), "A & B #1");

  // Covers characters that have a meaning in a URL, a literal percent sign, multi-byte UTF-8 and a
  // line break.
  for (const std::string text : {"fish+chips = 100%", "año ñandú", "\u2728\U0001F389 shiny!",
                                 "a?b=c&d=e#f", "line one\nline two"}) {
    Server().Share(text, "tag");
    const std::string& url = session.platform().openedUrls().back();
    ASSERT_TRUE(url.starts_with(settings.composeAddress)) << url;
    const std::string value = url.substr(settings.composeAddress.size());
    // Any of these left bare could end the query value early or change how it is read.
    EXPECT_EQ(value.find_first_of("&#+= ?\n"), std::string::npos) << value;
    EXPECT_EQ(PercentDecoded(value), "@" + settings.makerHandle + " " + text);
  }
  EXPECT_EQ(tags.front(), "ChainShare");
  // One share before the loop and five inside it.
  EXPECT_EQ(tags.size(), 6u);
}

TEST_F(ServerManagerTest, TheNicknameIsKeptAsTypedAndGoesNowhereWhileSignedOut) {
  AppSession session(store_);
  session.Boot();
  // The blanks at both ends must survive, as the name is not trimmed.
  Server().NameChanged("  Ana & Bo  ");
  EXPECT_EQ(Server().nickName(), "  Ana & Bo  ");
  int calls = 0;
  engine::Subscription token = Server().onNameSaved.Subscribe([&] { ++calls; });
  // The event and both callbacks raise the same counter, so zero after a second of running means
  // that none of the three ran.
  Server().SaveNameToServer([&] { ++calls; }, [&] { ++calls; });
  session.app().RunFor(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(ServerManagerTest, ThePrivacyPolicyIsAPageOfTheAppItself) {
  AppSession session(store_);
  session.Boot();
  Server().ShowPrivacyPolicy();
  session.app().RunFrames(1);
  EXPECT_EQ(Screens().GetCurrentPanel(), "PolicyPanel");
  EXPECT_THAT(session.platform().openedUrls(), IsEmpty());
  // Read after consent, the page goes back to the options it was opened from.
  engine::GameObject* back =
      session.app().engine().scene().Find("Panels/PolicyPanel/Card/ClosePolicy");
  // Stops the test here if the button is gone, since the next line dereferences it.
  ASSERT_NE(back, nullptr);
  back->GetComponent<engine::ui::Button>()->onClick();
  session.app().RunFrames(1);
  EXPECT_EQ(Screens().GetCurrentPanel(), "OptionsPanel");
}

// Without a configured address a link says so on screen instead of doing nothing, and a share
// still reaches the clipboard.
TEST_F(ServerManagerTest, LinksWithoutAnAddressSaySoAndASharePutsTheTextOnTheClipboard) {
  AppSession session(store_);
  session.Boot();
  struct Case {
    const char* name;
    std::function<void()> tap;
    const char* told;
  };
  const Case cases[] = {
      {"rate", [] { Server().RateApp(); }, "No Address"},
      {"follow", [] { Server().SocialFollow(Server().socialMedias().at(0)); }, "No Address"},
      {"link", [] { glint::OptionsManager::Instance()->OpenURL(""); }, "No Address"},
      {"share", [] { Server().Share("My hunt", "ChainShare"); }, "Share Copied"},
  };
  for (const Case& c : cases) {
    c.tap();
    session.app().RunFrames(1);
    // Exactly one message is expected after each tap, so the notice of the case before must no
    // longer be listed.
    EXPECT_THAT(ToldOf(), ElementsAre(c.told)) << c.name;
  }
  EXPECT_THAT(session.platform().openedUrls(), IsEmpty());
  EXPECT_EQ(session.platform().ClipboardText(), "My hunt");
  EXPECT_TRUE(Server().isRated()) << "the user said yes: the panel is not offered again";
  // With no address to open, the account does not count as followed, whereas the rating above does
  // count.
  EXPECT_FALSE(Server().socialMedias().at(0).followed);
}

}  // namespace
