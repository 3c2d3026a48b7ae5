#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

namespace nrbf {

class Array;
class Object;
struct String;

// A single UTF-8 encoded character, decoded.
struct Char {
  char32_t code_point = 0;
  bool operator==(const Char&) const = default;
};

// Kept as the invariant-culture text the writer produced (e.g. "-12.50"), so no precision is lost.
struct Decimal {
  std::string_view text;
  bool operator==(const Decimal&) const = default;
};

// 100-nanosecond ticks.
struct TimeSpan {
  std::int64_t ticks = 0;
  bool operator==(const TimeSpan&) const = default;
};

// Ticks since 0001-01-01 in the low 62 bits, the kind (0 no zone given, 1 UTC, 2 local,
// 3 local in an ambiguous DST hour) in the top two.
struct DateTime {
  std::uint64_t raw = 0;
  std::int64_t ticks() const { return static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull); }
  int kind() const { return static_cast<int>(raw >> 62); }
  bool operator==(const DateTime&) const = default;
};

// Order matches the alternatives of Value's variant.
enum class Kind : std::uint8_t {
  kNull,
  kBoolean,
  kByte,
  kSByte,
  kChar,
  kInt16,
  kUInt16,
  kInt32,
  kUInt32,
  kInt64,
  kUInt64,
  kSingle,
  kDouble,
  kDecimal,
  kTimeSpan,
  kDateTime,
  kString,
  kObject,
  kArray,
};

std::string_view Name(Kind kind);

// A member or element value. Strings, objects and arrays are shared nodes owned by the
// Document, so a Value is small and never outlives its Document.
class Value {
 public:
  using Data =
      std::variant<std::monostate, bool, std::uint8_t, std::int8_t, Char, std::int16_t,
                   std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                   double, Decimal, TimeSpan, DateTime, const String*, const Object*, const Array*>;

  Value() = default;
  template <typename T>
  requires std::is_constructible_v<Data, T> Value(T v) : data_(v) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool IsNull() const { return kind() == Kind::kNull; }

  // The scalar if it has exactly type T (bool, std::int32_t, double, Char, DateTime, ...).
  template <typename T>
  std::optional<T> Get() const {
    static_assert(!std::is_pointer_v<T>, "use AsString, AsObject or AsArray");
    if (const T* v = std::get_if<T>(&data_)) return *v;
    return std::nullopt;
  }

  // Null when the value is of another kind.
  const String* AsString() const { return Pointer<String>(); }
  const Object* AsObject() const { return Pointer<Object>(); }
  const Array* AsArray() const { return Pointer<Array>(); }

  const Data& data() const { return data_; }
  bool operator==(const Value&) const = default;

 private:
  template <typename T>
  const T* Pointer() const {
    const T* const* p = std::get_if<const T*>(&data_);
    return p ? *p : nullptr;
  }

  Data data_;
};

}  // namespace nrbf
