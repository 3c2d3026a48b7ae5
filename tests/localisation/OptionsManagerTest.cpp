/*
 * Boots whole app sessions over in-memory preferences and drives the options: the effects switch,
 * the choice of language and the opening of web pages. Results are read where they take effect, in
 * the saved JSON, the audio mixer, the language manager and the platform's list of opened
 * addresses. The managers are reached through their static Instance, so a test has to boot its
 * session before using the helpers.
 */
#include "localisation/OptionsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppSession.h"
#include "audio/AudioManager.h"
#include "engine/MemoryPreferences.h"
#include "localisation/LanguageManager.h"

namespace {

using glint::OptionsManager;
using glint::test::AppSession;
using ::testing::ElementsAre;
using ::testing::Optional;

// The mixer value expected with effects off; with effects on it is 0.
constexpr float kSilenceDecibels = -80.0f;

// Dereferences without a check, so it needs a booted session.
OptionsManager& Options() { return *OptionsManager::Instance(); }

std::optional<float> EffectsVolume() {
  return glint::AudioManager::Instance()->audioMixer().GetFloat("Effects");
}

class OptionsManagerTest : public ::testing::Test {
 protected:
  // Shared with the sessions, so what one of them saves is still there for the next.
  std::shared_ptr<engine::MemoryPreferences> store_ = std::make_shared<engine::MemoryPreferences>();
};

TEST_F(OptionsManagerTest, EffectsStartOnAndTheSwitchOutlivesARestart) {
  {
    AppSession session(store_);
    session.Boot();
    EXPECT_TRUE(Options().fxValue());
    Options().ChangeFX();
    session.Quit();
  }
  // The inner block has ended the first session before this point, so the record can only come
  // from the store, and the two sessions do not overlap.
  EXPECT_THAT(store_->GetString("OptionsManager+UserData"),
              Optional(std::string(R"({"fxValue":false,"analyticsValue":true})")));
  AppSession restarted(store_);
  restarted.Boot();
  EXPECT_FALSE(Options().fxValue());
}

TEST_F(OptionsManagerTest, ChangeFXTwiceRestoresTheSwitchAndTheEffectVolume) {
  AppSession session(store_);
  session.Boot();
  Options().ChangeFX();
  EXPECT_FALSE(Options().fxValue());
  EXPECT_THAT(EffectsVolume(), Optional(kSilenceDecibels));
  Options().ChangeFX();
  EXPECT_TRUE(Options().fxValue());
  EXPECT_THAT(EffectsVolume(), Optional(0.0f));
}

TEST_F(OptionsManagerTest, ALanguageIsChosenByItsPlaceAmongTheSortedTables) {
  AppSession session(store_);
  session.Boot();
  glint::LanguageManager& languages = *glint::LanguageManager::Instance();
  const std::vector<std::string> names = languages.GetLanguages();
  // Runs backwards to finish on position 0, which leaves the first name selected for the checks
  // below.
  for (int index = static_cast<int>(names.size()) - 1; index >= 0; --index) {
    Options().ChangeLanguage(index);
    EXPECT_EQ(glint::DeviceLanguageName(languages.selectedLanguage()), names[index]);
  }
  // The nearest positions outside the list: with six names, -1 and 6. Both must log an error and
  // leave the selection alone.
  for (int outside : {-1, static_cast<int>(names.size())}) {
    Options().ChangeLanguage(outside);
    EXPECT_EQ(glint::DeviceLanguageName(languages.selectedLanguage()), names.front());
    EXPECT_EQ(session.Lines(engine::LogLevel::Error).back(),
              "Error: No existe el idioma en la posicion " + std::to_string(outside));
  }
}

TEST_F(OptionsManagerTest, AnOpenedPageIsAnnouncedByItsSitesBareName) {
  AppSession session(store_);
  session.Boot();
  struct Case {
    const char* url;
    const char* announced;
  };
  const Case cases[] = {
      {"https://www.pictures.com", "pictures"},
      {"https://www.pictures.com/glint", "pictures/glint"},
      // Other forms lose only those pieces, wherever they stand.
      {"http://www.pictures.com", "http://www.pictures"},
      {"https://pictures.example/glint.com.com", "https://pictures.example/glint"},
      {"https://www.a.com/https://www.b.com", "a/b"},
      {"https://social.example/glint", "https://social.example/glint"},
  };
  std::vector<std::string> announced;
  // The token has to be kept for the whole loop, since the subscription lasts only as long as it
  // does.
  engine::Subscription token =
      Options().onUrlOpened.Subscribe([&](const std::string& site) { announced.push_back(site); });
  for (const Case& c : cases) {
    Options().OpenURL(c.url);
    // The shortening affects the announcement alone; the platform receives the full address.
    EXPECT_EQ(session.platform().openedUrls().back(), c.url);
    EXPECT_EQ(announced.back(), c.announced) << c.url;
  }
  // Rules out a second announcement for one opening, which looking only at the last entry would
  // miss.
  EXPECT_EQ(announced.size(), std::size(cases));
}

}  // namespace
