#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace glint {

// Typed reading of the members of one authored JSON file. Every problem becomes a ContentError
// naming the file and the place, such as "games[2]: \"gameID\" must be a 32-bit integer".
class ContentFields {
 public:
  using json = nlohmann::json;

  explicit ContentFields(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& file() const { return file_; }
  // The file's top level, which must be an object.
  json ReadRoot() const;
  [[noreturn]] void Fail(const std::string& problem) const;

  const json& Member(const json& object, const char* key, const std::string& where) const;
  // A member that must be an array; `nonEmpty` refuses an empty one.
  const json& List(const json& object, const char* key, const std::string& where,
                   bool nonEmpty = false) const;
  // An element that must be an object.
  void RequireObject(const json& value, const std::string& where) const;

  std::string Text(const json& object, const char* key, const std::string& where) const;
  bool Flag(const json& object, const char* key, const std::string& where) const;
  int Integer(const json& object, const char* key, const std::string& where) const;
  float Number(const json& object, const char* key, const std::string& where) const;

  // Optional members: the fallback when the member is absent, checked as above when present.
  std::string Text(const json& object, const char* key, const std::string& where,
                   std::string fallback) const;
  bool Flag(const json& object, const char* key, const std::string& where, bool fallback) const;
  float Number(const json& object, const char* key, const std::string& where, float fallback) const;

 private:
  std::filesystem::path file_;
};

}  // namespace glint
