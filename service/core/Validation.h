#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/Outcome.h"
#include "core/ServiceSettings.h"

namespace service {

// Each check names the field it refuses, and is empty when the field is fine.
using Refusal = std::optional<ServiceError>;

// Non-empty and at most `maxBytes`.
Refusal RequireText(std::string_view field, std::string_view value, std::size_t maxBytes);
// Empty or at most `maxBytes`.
Refusal LimitText(std::string_view field, std::string_view value, std::size_t maxBytes);
// Every item non-empty and bounded, and no more items than the limits allow.
Refusal RequireTexts(std::string_view field, const std::vector<std::string>& values,
                     std::size_t maxBytes, const FieldLimits& limits);
// An e-mail address of a plain shape: one '@' with text on both sides, no spaces.
Refusal RequireEmail(std::string_view field, std::string_view value, const FieldLimits& limits);
// Two to four upper-case letters or digits, such as "GC".
Refusal RequireCurrencyCode(std::string_view value);
Refusal RequirePositive(std::string_view field, long long value);
// Title ids name folders of content downloads, so they keep to letters, digits, - and _.
Refusal RequireTitleId(std::string_view value, const FieldLimits& limits);

// Lower-cased, so an address matches whatever case it is typed in.
std::string NormalisedEmail(std::string_view email);
// The number of characters of a UTF-8 text.
std::size_t Utf8Length(std::string_view text);

}  // namespace service
