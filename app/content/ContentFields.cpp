/*
 * Reads members out of a parsed JSON object, checking the type of each before converting it. The
 * typed readers look the key up through Member and report a mismatch through Fail, which throws,
 * so a value is returned only after its check has passed. The overloads with a fallback test for
 * the key first and hand a present member to the strict reader of the same name.
 */
#include "content/ContentFields.h"

#include <cstdint>
#include <limits>

#include "content/ContentError.h"
#include "content/JsonFile.h"

namespace glint {

ContentFields::json ContentFields::ReadRoot() const {
  json root = ReadJsonFile(file_);
  if (!root.is_object()) Fail("the top level must be an object");
  return root;
}

// Never returns, which is why callers can dereference or convert straight after a failed check
// would have ended here.
void ContentFields::Fail(const std::string& problem) const { throw ContentError(file_, problem); }

const ContentFields::json& ContentFields::Member(const json& object, const char* key,
                                                 const std::string& where) const {
  // On a value that is not an object, find gives end(), so that case is reported as a missing key
  // too. The reference returned points into `object` and must not outlive it.
  const auto found = object.find(key);
  if (found == object.end()) Fail(where + ": \"" + key + "\" is missing");
  return *found;
}

const ContentFields::json& ContentFields::List(const json& object, const char* key,
                                               const std::string& where, bool nonEmpty) const {
  const json& value = Member(object, key, where);
  if (!value.is_array() || (nonEmpty && value.empty()))
    Fail(where + ": \"" + key + "\" must be " + (nonEmpty ? "a non-empty array" : "an array"));
  return value;
}

void ContentFields::RequireObject(const json& value, const std::string& where) const {
  if (!value.is_object()) Fail(where + " must be an object");
}

std::string ContentFields::Text(const json& object, const char* key,
                                const std::string& where) const {
  const json& value = Member(object, key, where);
  if (!value.is_string()) Fail(where + ": \"" + key + "\" must be a string");
  return value.get<std::string>();
}

bool ContentFields::Flag(const json& object, const char* key, const std::string& where) const {
  const json& value = Member(object, key, where);
  if (!value.is_boolean()) Fail(where + ": \"" + key + "\" must be true or false");
  return value.get<bool>();
}

int ContentFields::Integer(const json& object, const char* key, const std::string& where) const {
  const json& value = Member(object, key, where);
  // A number written as 3.0 is refused, because the parser stores it as floating point; 2147483648
  // is refused for exceeding int by one.
  const bool fits = value.is_number_integer() &&
                    value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                    value.get<std::int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) Fail(where + ": \"" + key + "\" must be a 32-bit integer");
  return value.get<int>();
}

float ContentFields::Number(const json& object, const char* key, const std::string& where) const {
  const json& value = Member(object, key, where);
  // Integers pass this check as well, so 3 reads as 3.0f.
  if (!value.is_number()) Fail(where + ": \"" + key + "\" must be a number");
  return value.get<float>();
}

std::string ContentFields::Text(const json& object, const char* key, const std::string& where,
                                std::string fallback) const {
  // Only absence yields the fallback. A key holding null counts as present, so the strict reader
  // rejects it.
  return object.contains(key) ? Text(object, key, where) : std::move(fallback);
}

bool ContentFields::Flag(const json& object, const char* key, const std::string& where,
                         bool fallback) const {
  return object.contains(key) ? Flag(object, key, where) : fallback;
}

float ContentFields::Number(const json& object, const char* key, const std::string& where,
                            float fallback) const {
  return object.contains(key) ? Number(object, key, where) : fallback;
}

}  // namespace glint
