/*
 * Gives each Kind a readable name. Kind is the variant index of a Value, so a new alternative
 * needs an enumerator at the same position and a case here.
 */
#include "nrbf/Value.h"

namespace nrbf {

std::string_view Name(Kind kind) {
  switch (kind) {
    case Kind::kNull:
      return "Null";
    case Kind::kBoolean:
      return "Boolean";
    case Kind::kByte:
      return "Byte";
    case Kind::kSByte:
      return "SByte";
    case Kind::kChar:
      return "Char";
    case Kind::kInt16:
      return "Int16";
    case Kind::kUInt16:
      return "UInt16";
    case Kind::kInt32:
      return "Int32";
    case Kind::kUInt32:
      return "UInt32";
    case Kind::kInt64:
      return "Int64";
    case Kind::kUInt64:
      return "UInt64";
    case Kind::kSingle:
      return "Single";
    case Kind::kDouble:
      return "Double";
    case Kind::kDecimal:
      return "Decimal";
    case Kind::kTimeSpan:
      return "TimeSpan";
    case Kind::kDateTime:
      return "DateTime";
    case Kind::kString:
      return "String";
    case Kind::kObject:
      return "Object";
    case Kind::kArray:
      return "Array";
  }
  // The 19 cases match the variant's 19 alternatives, so this is left for values cast from
  // elsewhere.
  return "?";
}

}  // namespace nrbf
