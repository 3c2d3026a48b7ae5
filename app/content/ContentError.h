#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace glint {

// Authored data that cannot be used: the app refuses to start rather than run on half of it.
class ContentError : public std::runtime_error {
 public:
  ContentError(const std::filesystem::path& file, const std::string& problem)
      : std::runtime_error(file.string() + ": " + problem) {}
};

}  // namespace glint
