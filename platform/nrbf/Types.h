#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

using ObjectId = std::int32_t;

// How a member or array element is encoded (BinaryTypeEnum).
enum class BinaryType : std::uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  kPrimitiveArray = 7,
};

// PrimitiveTypeEnum; 4 is unused by the format.
enum class PrimitiveType : std::uint8_t {
  kBoolean = 1,
  kByte = 2,
  kChar = 3,
  kDecimal = 5,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kTimeSpan = 12,
  kDateTime = 13,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16,
  kNull = 17,
  kString = 18,
};

// BinaryArrayTypeEnum. Only the single-dimension shapes are read.
enum class ArrayShape : std::uint8_t {
  kSingle = 0,
  kJagged = 1,
  kRectangular = 2,
  kSingleOffset = 3,
  kJaggedOffset = 4,
  kRectangularOffset = 5,
};

// Declared type of a class member or of an array's elements.
struct MemberType {
  BinaryType binary = BinaryType::kObject;
  // Set for kPrimitive and kPrimitiveArray only.
  PrimitiveType primitive = PrimitiveType::kNull;
  // Set for kSystemClass and kClass only.
  std::string class_name;
  // Set for kClass only: the BinaryLibrary the type lives in.
  std::int32_t library_id = 0;
};

std::string_view Name(BinaryType type);
std::string_view Name(PrimitiveType type);
std::string_view Name(ArrayShape shape);

}  // namespace nrbf
