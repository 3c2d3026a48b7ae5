/*
 * Turns the encoding enums into readable names, which the parser puts into its error messages, as
 * in "array length 1000 of Int32". The views returned point at string literals and so stay valid
 * for the whole run of the program. The switches have no default case, which lets compilers such
 * as GCC and Clang warn when a new enumerator has no name.
 */
#include "nrbf/Types.h"

namespace nrbf {

std::string_view Name(BinaryType type) {
  switch (type) {
    case BinaryType::kPrimitive:
      return "Primitive";
    case BinaryType::kString:
      return "String";
    case BinaryType::kObject:
      return "Object";
    case BinaryType::kSystemClass:
      return "SystemClass";
    case BinaryType::kClass:
      return "Class";
    case BinaryType::kObjectArray:
      return "ObjectArray";
    case BinaryType::kStringArray:
      return "StringArray";
    case BinaryType::kPrimitiveArray:
      return "PrimitiveArray";
  }
  // Reached only by a value cast from outside the enum, 8 being the first.
  return "?";
}

std::string_view Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::kBoolean:
      return "Boolean";
    case PrimitiveType::kByte:
      return "Byte";
    case PrimitiveType::kChar:
      return "Char";
    case PrimitiveType::kDecimal:
      return "Decimal";
    case PrimitiveType::kDouble:
      return "Double";
    case PrimitiveType::kInt16:
      return "Int16";
    case PrimitiveType::kInt32:
      return "Int32";
    case PrimitiveType::kInt64:
      return "Int64";
    case PrimitiveType::kSByte:
      return "SByte";
    case PrimitiveType::kSingle:
      return "Single";
    case PrimitiveType::kTimeSpan:
      return "TimeSpan";
    case PrimitiveType::kDateTime:
      return "DateTime";
    case PrimitiveType::kUInt16:
      return "UInt16";
    case PrimitiveType::kUInt32:
      return "UInt32";
    case PrimitiveType::kUInt64:
      return "UInt64";
    case PrimitiveType::kNull:
      return "Null";
    case PrimitiveType::kString:
      return "String";
  }
  // Values 0, 4 and those above 18 end here; ReadPrimitiveType refuses such bytes before it casts
  // them.
  return "?";
}

std::string_view Name(ArrayShape shape) {
  switch (shape) {
    case ArrayShape::kSingle:
      return "Single";
    case ArrayShape::kJagged:
      return "Jagged";
    case ArrayShape::kRectangular:
      return "Rectangular";
    case ArrayShape::kSingleOffset:
      return "SingleOffset";
    case ArrayShape::kJaggedOffset:
      return "JaggedOffset";
    case ArrayShape::kRectangularOffset:
      return "RectangularOffset";
  }
  // Only values above 5 get here, since the enum has no gaps.
  return "?";
}

}  // namespace nrbf
