#include "chains/SavedMoment.h"

#include <gtest/gtest.h>

#include <chrono>

#include "AppSession.h"
#include "engine/Culture.h"

namespace {

TEST(SavedMomentTest, TheListShowsTheInstantInThisDevicesCultureOrElseTheStoredText) {
  struct Case {
    const char* locale;
    int offsetMinutes;
    const char* moment;
    const char* shown;
  };
  // The same instant reads in each device's own writing and on its own clock; a chain without
  // an instant keeps the text it was saved with.
  for (const Case& c : {Case{"en_US", 0, "2027-01-02T22:34:00Z", "1/2/27 10:34\u202FPM"},
                        Case{"es_ES", 0, "2027-01-02T22:34:00Z", "2/1/27 22:34"},
                        Case{"es_ES", 120, "2027-01-02T22:34:00Z", "3/1/27 0:34"},
                        Case{"es_ES", 0, "", "1/2/27 10:34\u202FPM"},
                        Case{"de_DE", 0, "not an instant", "1/2/27 10:34\u202FPM"}}) {
    glint::test::AppSession session;
    headless::HeadlessPlatform& platform = session.platform();
    platform.deviceFacts().culture = engine::Culture::ForLocale(c.locale);
    platform.SetUtcOffset(std::chrono::minutes{c.offsetMinutes});
    EXPECT_EQ(glint::ShownSaveDate("1/2/27 10:34\u202FPM", c.moment), c.shown)
        << c.locale << " " << c.moment;
  }
}

}  // namespace
