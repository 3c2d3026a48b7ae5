/*
 * Checks that analytics::EventService records an event in two places, as a JSON line in a file and
 * as a platform effect. The fixture supplies a temporary folder and collects the effects, and each
 * test builds its own service with reporting on or off. The two outputs are separate, so a failed
 * write does not hold back the effect.
 */
#include "analytics/EventService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

using analytics::EventParameters;
using analytics::EventService;
using analytics::Reporting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventServiceTest : public ::testing::Test {
 protected:
  EventServiceTest() {
    effects_ =
        platform_.onEffect.Subscribe([this](const std::string& line) { lines_.push_back(line); });
  }

  headless::HeadlessPlatform platform_;
  // The service is given only a folder and a switch, yet its effects reach platform_ and its
  // warnings this engine's log, so the fixture sets up both.
  engine::Engine engine_{platform_};
  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  engine::Subscription effects_;
};

TEST_F(EventServiceTest, EachEventIsOneLineOfTheFileAndOneEffect) {
  EventService service(folder_.path(), Reporting::On);
  service.LogEvent("ChainSaved", EventParameters{{"game", 6}, {"mode", 0}});
  service.LogEvent("Share", EventParameters{{"tag", std::string("ChainShare")}});
  service.LogEvent("Rated");
  EXPECT_THAT(lines_, ElementsAre(R"(analytics ChainSaved {"game":6,"mode":0})",
                                  R"(analytics Share {"tag":"ChainShare"})", "analytics Rated {}"));
  // Read while the service is still alive, so a line has to be in the file once LogEvent returns,
  // not only when the service is destroyed. An event without parameters still gets an empty
  // "params" object.
  EXPECT_EQ(folder_.ReadFile(EventService::kFileName),
            std::optional<std::string>(R"({"event":"ChainSaved","params":{"game":6,"mode":0}})"
                                       "\n"
                                       R"({"event":"Share","params":{"tag":"ChainShare"}})"
                                       "\n"
                                       R"({"event":"Rated","params":{}})"
                                       "\n"));
}

TEST_F(EventServiceTest, OffKeepsAndReportsNothing) {
  EventService service(folder_.path(), Reporting::Off);
  service.LogEvent("Rated");
  EXPECT_THAT(lines_, IsEmpty());
  // Expects no content at all, which differs from an empty file.
  EXPECT_EQ(folder_.ReadFile(EventService::kFileName), std::nullopt);
}

TEST_F(EventServiceTest, AFileThatCannotBeWrittenIsLoggedAndTheEventStillReported) {
  std::vector<std::string> warnings;
  const engine::Subscription log = engine_.log().onMessage.Subscribe(
      [&warnings](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Warning) warnings.push_back(text);
      });
  // The "missing" folder is never created, so the write fails. The service does not create it
  // either, and the failure costs one warning that names the event and the full path.
  EventService service(folder_.path() / "missing", Reporting::On);
  service.LogEvent("Rated");
  EXPECT_THAT(lines_, ElementsAre("analytics Rated {}"));
  EXPECT_THAT(warnings, ElementsAre("Analytics: the event Rated could not be kept in " +
                                    (folder_.path() / "missing" / "analytics.jsonl").string()));
}

}  // namespace
