#include "engine/DeviceIdentity.h"

#include <fstream>
#include <random>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "device-id";

std::string NewIdentifier() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string identifier;
  for (int i = 0; i < 32; ++i) identifier += "0123456789abcdef"[digit(source)];
  return identifier;
}

}  // namespace

std::string LoadOrCreateDeviceIdentifier(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  if (std::ifstream in(file); in) {
    std::string identifier;
    if (std::getline(in, identifier) && !identifier.empty()) return identifier;
    LogWarning("The device identifier file " + file.string() + " is empty; making a new one");
  }
  std::string identifier = NewIdentifier();
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  std::ofstream out(file, std::ios::trunc);
  out << identifier << '\n';
  if (!out.flush())
    LogError("The device identifier can't be kept in " + file.string() +
             "; this run uses a new one");
  return identifier;
}

}  // namespace engine
