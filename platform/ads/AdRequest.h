#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ads {

enum class Gender { Unknown, Male, Female };

struct BirthDay {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const BirthDay&) const = default;
};

// What a load tells the network about the ad wanted; empty asks for any ad. House ads read
// none of it: they collect and send nothing.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  std::optional<BirthDay> birthday;
  std::optional<bool> childDirectedTreatment;
  std::map<std::string, std::string> extras;
};

// The marker a request names to be served test ads on a simulator.
inline constexpr const char* kSimulatorDevice = "SIMULATOR";

}  // namespace ads
