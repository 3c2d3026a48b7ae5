/*
 * Decodes single primitive values: ReadPrimitiveType checks the type byte, and ReadPrimitive uses
 * it to pick the cursor read and the C++ type the Value gets. RequireValueType and CheckFits are
 * separate gates that refuse a type or an array length without reading anything. Bad input leaves
 * through Fail, which throws, so a caller gets either a complete Value or an exception.
 */
#include <bit>
#include <string>

#include "nrbf/internal/Failure.h"
#include "nrbf/internal/Records.h"

namespace nrbf::detail {

namespace {

// Smallest encoding of one value; Char and Decimal are variable-length.
std::size_t MinSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::kDouble:
    case PrimitiveType::kInt64:
    case PrimitiveType::kTimeSpan:
    case PrimitiveType::kDateTime:
    case PrimitiveType::kUInt64:
      return 8;
    case PrimitiveType::kInt32:
    case PrimitiveType::kSingle:
    case PrimitiveType::kUInt32:
      return 4;
    case PrimitiveType::kInt16:
    case PrimitiveType::kUInt16:
      return 2;
    case PrimitiveType::kNull:
      return 0;
    // A lower bound, not a size: Char takes at least one UTF-8 byte, Decimal and String at least
    // one byte of length prefix.
    default:
      return 1;
  }
}

// The writer formats decimals with the invariant culture: an optional minus, digits, and an
// optional fraction.
bool IsDecimalText(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  // "-12.50" passes, with the index ending at 6; "12." and ".5" fail because each digit run must
  // hold at least one digit.
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

constexpr std::int64_t kMaxDateTimeTicks =
    3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

}  // namespace

PrimitiveType Parser::ReadPrimitiveType(std::string_view what) {
  std::size_t at = in_.offset();
  std::uint8_t byte = in_.U8(what);
  // The enum runs from 1 to 18 with a gap at 4, so past this check the cast yields a declared
  // enumerator.
  if (byte == 0 || byte == 4 || byte > static_cast<std::uint8_t>(PrimitiveType::kString)) {
    Fail(at, "unknown primitive type " + Hex(byte) + " in " + std::string(what));
  }
  return static_cast<PrimitiveType>(byte);
}

void Parser::RequireValueType(PrimitiveType type, std::size_t at, std::string_view what) {
  if (type == PrimitiveType::kNull || type == PrimitiveType::kString) {
    Fail(at, std::string(what) + std::string(Name(type)), "only value types are allowed");
  }
}

void Parser::CheckFits(std::size_t length, PrimitiveType type, std::size_t at) {
  // length < 2^31 and MinSize <= 8, so the product cannot overflow.
  std::size_t needed = length * MinSize(type);
  // A claimed 1000 Int32 elements need 4000 bytes; with 100 left the array is refused on its
  // length alone.
  if (needed > in_.remaining()) {
    Fail(at, "array length " + std::to_string(length) + " of " + std::string(Name(type)),
         "needs at least " + Bytes(needed) + ", only " + Bytes(in_.remaining()) + " left");
  }
}

Value Parser::ReadPrimitive(PrimitiveType type, std::string_view what) {
  std::size_t at = in_.offset();
  switch (type) {
    case PrimitiveType::kBoolean: {
      std::uint8_t b = in_.U8(what);
      if (b > 1) Fail(at, std::string(what) + " is not a Boolean", "byte " + Hex(b));
      return b == 1;
    }
    case PrimitiveType::kByte:
      return in_.U8(what);
    case PrimitiveType::kSByte:
      return static_cast<std::int8_t>(in_.U8(what));
    case PrimitiveType::kChar:
      return Char{in_.Utf8Char(what)};
    case PrimitiveType::kDecimal: {
      std::string text = in_.String(what);
      if (!IsDecimalText(text)) Fail(at, std::string(what) + " is not a decimal", Quote(text));
      // Decimal holds only a view, so the text moves into the Builder; a view of the local string
      // would dangle after the return.
      return Decimal{out_.KeepText(std::move(text))};
    }
    case PrimitiveType::kDouble:
      // Reinterprets the bits: 0x3FF0000000000000 becomes 1.0, where a numeric cast would give
      // about 4.6e18.
      return std::bit_cast<double>(in_.U64(what));
    case PrimitiveType::kSingle:
      return std::bit_cast<float>(in_.U32(what));
    case PrimitiveType::kInt16:
      return static_cast<std::int16_t>(in_.U16(what));
    case PrimitiveType::kUInt16:
      return in_.U16(what);
    case PrimitiveType::kInt32:
      return in_.I32(what);
    case PrimitiveType::kUInt32:
      return in_.U32(what);
    case PrimitiveType::kInt64:
      return static_cast<std::int64_t>(in_.U64(what));
    case PrimitiveType::kUInt64:
      return in_.U64(what);
    case PrimitiveType::kTimeSpan:
      return TimeSpan{static_cast<std::int64_t>(in_.U64(what))};
    case PrimitiveType::kDateTime: {
      DateTime value{in_.U64(what)};
      // ticks() drops the two kind bits, and the 62 bits left can hold up to about 4.6e18, well
      // past the limit.
      if (value.ticks() > kMaxDateTimeTicks) {
        Fail(at, std::string(what) + " is not a DateTime",
             std::to_string(value.ticks()) + " ticks is past year 9999");
      }
      return value;
    }
    case PrimitiveType::kNull:
      return Value();
    case PrimitiveType::kString:
      return out_.InlineString(in_.String(what));
  }
  // Reached only for a value that is no declared enumerator, as each case above returns or throws.
  Fail(at, "unknown primitive type " + Hex(static_cast<std::uint8_t>(type)));
}

}  // namespace nrbf::detail
