#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/StatisticOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::Statistics {
 public:
  Statistics() = delete;
  class Client;
};

// The signed-in player's statistics. Failures are logged at information level, bare.
class HalvethServer::Statistics::Client {
 public:
  using StatisticsCallback = std::function<void(const std::vector<service::Statistic>&)>;

  Client() = delete;

  static void GetStatistics(const std::vector<std::string>& statisticsNames,
                            StatisticsCallback resultCallback);
  // The version is always sent, 0 included.
  static void UpdateStatistic(const std::string& statistic, std::uint32_t version,
                              std::int32_t value);
  // `correctCallback` runs on success, before the success line.
  static void UpdateStatistic(const std::string& statistic, std::uint32_t version,
                              std::int32_t value, std::function<void()> correctCallback);
};

}  // namespace glint
