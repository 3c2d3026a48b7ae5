/*
 * Reads and writes player statistics by sending one request per call through the facade, each with
 * a success handler that owns the caller's callback. The short UpdateStatistic forwards to the
 * long one with an empty callback, so both share one request and one log line.
 */
#include "backend/facade/Statistics.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

void HalvethServer::Statistics::Client::GetStatistics(
    const std::vector<std::string>& statisticsNames, StatisticsCallback resultCallback) {
  facade::Send(
      service::GetPlayerStatisticsRequest{.statisticNames = statisticsNames},
      [resultCallback = std::move(resultCallback)](service::StatisticsResult result) {
        engine::LogInfo("Complete");
        facade::Notify(resultCallback, result.statistics);
      },
      facade::kBareInfoLine);
}

void HalvethServer::Statistics::Client::UpdateStatistic(const std::string& statistic,
                                                        std::uint32_t version, std::int32_t value) {
  UpdateStatistic(statistic, version, value, {});
}

void HalvethServer::Statistics::Client::UpdateStatistic(const std::string& statistic,
                                                        std::uint32_t version, std::int32_t value,
                                                        std::function<void()> correctCallback) {
  service::UpdatePlayerStatisticsRequest request;
  // The request holds a list, filled here with exactly one entry, so updating three statistics
  // takes three calls.
  request.statistics = {{.name = statistic, .value = value, .version = version}};
  // The handler keeps its own copy of the name, so it does not depend on the caller's string when
  // it runs.
  facade::Send(
      request,
      [statistic, correctCallback = std::move(correctCallback)](service::Done) {
        facade::Notify(correctCallback);
        engine::LogInfo("Player statistic(" + statistic + ") updated");
      },
      facade::kBareInfoLine);
}

}  // namespace glint
