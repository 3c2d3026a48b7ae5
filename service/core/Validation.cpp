/*
 * Checks request fields and turns a bad one into a ready-made ServiceError that names the field.
 * The checks build on each other: RequireTexts, RequireEmail and RequireTitleId call RequireText,
 * which calls LimitText, so emptiness and length are settled before content is looked at. Lengths
 * are counted in bytes, not characters.
 */
#include "core/Validation.h"

#include <algorithm>
#include <cctype>

namespace service {
namespace {

ServiceError Invalid(std::string_view field, std::string_view why) {
  return Fail(ErrorCode::InvalidRequest, std::string(field) + " " + std::string(why));
}

ServiceError TooLarge(std::string_view field, std::size_t maxBytes) {
  return Fail(ErrorCode::TooLarge,
              std::string(field) + " is longer than " + std::to_string(maxBytes) + " bytes");
}

}  // namespace

Refusal RequireText(std::string_view field, std::string_view value, std::size_t maxBytes) {
  if (value.empty()) return Invalid(field, "is required");
  return LimitText(field, value, maxBytes);
}

Refusal LimitText(std::string_view field, std::string_view value, std::size_t maxBytes) {
  if (value.size() > maxBytes) return TooLarge(field, maxBytes);
  return std::nullopt;
}

Refusal RequireTexts(std::string_view field, const std::vector<std::string>& values,
                     std::size_t maxBytes, const FieldLimits& limits) {
  // The count is checked before the items, so an overlong list is refused without walking it. An
  // empty list passes, and callers that need an item must check for that themselves.
  if (values.size() > limits.listItems) {
    return Fail(ErrorCode::TooLarge, std::string(field) + " has more than " +
                                         std::to_string(limits.listItems) + " items");
  }
  for (const std::string& value : values) {
    // The first bad item ends the check, and the error names the list's field, not the item's
    // position.
    if (auto refusal = RequireText(field, value, maxBytes)) return refusal;
  }
  return std::nullopt;
}

Refusal RequireEmail(std::string_view field, std::string_view value, const FieldLimits& limits) {
  if (auto refusal = RequireText(field, value, limits.idBytes)) return refusal;
  const std::size_t at = value.find('@');
  // For "a@b" the '@' is at 1 and 2 < 3, so it passes; "@b" fails on at > 0, and "a@" fails
  // because 2 < 2 is false. The second find, starting after the first '@', refuses "a@b@c".
  const bool plain = at != std::string_view::npos && at > 0 && at + 1 < value.size() &&
                     value.find('@', at + 1) == std::string_view::npos &&
                     std::none_of(value.begin(), value.end(),
                                  [](unsigned char c) { return std::isspace(c) || c < 0x20; });
  if (!plain) return Invalid(field, "is not an e-mail address");
  return std::nullopt;
}

Refusal RequireCurrencyCode(std::string_view value) {
  const bool valid = value.size() >= 2 && value.size() <= 4 &&
                     std::all_of(value.begin(), value.end(), [](unsigned char c) {
                       return std::isupper(c) || std::isdigit(c);
                     });
  if (!valid) return Invalid("virtualCurrency", "must be 2 to 4 capital letters or digits");
  return std::nullopt;
}

Refusal RequirePositive(std::string_view field, long long value) {
  if (value <= 0) return Invalid(field, "must be above zero");
  return std::nullopt;
}

Refusal RequireTitleId(std::string_view value, const FieldLimits& limits) {
  if (auto refusal = RequireText("titleId", value, limits.idBytes)) return refusal;
  const bool plain = std::all_of(value.begin(), value.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '_';
  });
  if (!plain) return Invalid("titleId", "may hold only letters, digits, - and _");
  return std::nullopt;
}

std::string NormalisedEmail(std::string_view email) {
  std::string lower(email);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::size_t Utf8Length(std::string_view text) {
  // Counts every byte that is not a UTF-8 continuation byte (binary 10xxxxxx). "é" is C3 A9: C3
  // masks to C0 and counts, A9 masks to 80 and does not, giving 1. The text is not checked for
  // being valid UTF-8.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace service
