/*
 * Reads array records into Array nodes. ReadArray settles shape, element type and length, either
 * from the header of a BinaryArray or from the record type itself. Primitive elements are then
 * read as packed values in a plain loop, while all others go through ReadElements, where each is a
 * record of its own. Both paths create the node before reading elements, so the array's id is
 * taken before that of any nested record.
 */
#include <string>
#include <utility>

#include "nrbf/internal/Failure.h"
#include "nrbf/internal/Records.h"

namespace nrbf::detail {

Array& Parser::ReadArray(RecordType record, std::size_t at, std::size_t depth) {
  ObjectId id = in_.I32("array object id");
  ArrayShape shape = ArrayShape::kSingle;
  std::int32_t lower_bound = 0;
  MemberType element;
  std::size_t length_at;
  std::size_t length;

  if (record == RecordType::kBinaryArray) {
    // Offsets are noted before each read so that a failure points at the field itself, not past
    // it.
    std::size_t shape_at = in_.offset();
    std::uint8_t byte = in_.U8("array shape");
    if (byte > static_cast<std::uint8_t>(ArrayShape::kRectangularOffset)) {
      Fail(shape_at, "unknown BinaryArray shape " + Hex(byte));
    }
    shape = static_cast<ArrayShape>(byte);
    std::size_t rank_at = in_.offset();
    std::int32_t rank = in_.I32("array rank");
    if (shape == ArrayShape::kRectangular || shape == ArrayShape::kRectangularOffset) {
      Fail(shape_at, "rectangular BinaryArray of rank " + std::to_string(rank),
           "only single-dimension arrays are supported");
    }
    if (rank != 1) {
      Fail(rank_at, std::string(Name(shape)) + " BinaryArray of rank " + std::to_string(rank),
           "this shape has exactly one dimension");
    }
    length_at = in_.offset();
    length = static_cast<std::size_t>(in_.Count("array length"));
    // Only the offset shapes carry a lower bound, between length and element type; reading it for
    // the others would shift all that follows.
    if (shape == ArrayShape::kSingleOffset || shape == ArrayShape::kJaggedOffset) {
      lower_bound = in_.I32("array lower bound");
    }
    element = ReadTypeInfo(ReadBinaryType("array element type"), "array element");
  } else {
    length_at = in_.offset();
    length = static_cast<std::size_t>(in_.Count("array length"));
    if (record == RecordType::kArraySinglePrimitive) {
      element.binary = BinaryType::kPrimitive;
      element.primitive = ReadPrimitiveType("array element type");
    } else {
      element.binary =
          record == RecordType::kArraySingleString ? BinaryType::kString : BinaryType::kObject;
    }
  }

  if (element.binary != BinaryType::kPrimitive) {
    // Null runs let a few bytes stand for many elements, so only the element limit bounds
    // the length; allocate no more than the bytes left could hold yet.
    Array& array = out_.NewArray(id, shape, lower_bound, element, length, in_.remaining(), at);
    ReadElements(array, length, depth);
    return array;
  }
  PrimitiveType primitive = element.primitive;
  RequireValueType(primitive, length_at, "array of primitive type ");
  // Runs before NewArray, which reserves room for the full length on this path.
  CheckFits(length, primitive, length_at);
  Array& array = out_.NewArray(id, shape, lower_bound, std::move(element), length, length, at);
  std::vector<Value>& elements = Builder::Slots(array);
  for (std::size_t i = 0; i < length; ++i) elements.push_back(ReadPrimitive(primitive, "element"));
  return array;
}

void Parser::ReadElements(Array& array, std::size_t length, std::size_t depth) {
  std::vector<Value>& elements = Builder::Slots(array);
  while (elements.size() < length) {
    std::size_t at = in_.offset();
    std::size_t index = elements.size();
    // The slot must exist before the read, which fills it by index.
    elements.emplace_back();
    std::uint32_t nulls = ReadValueRecord(elements, index, depth + 1, true);
    if (nulls > 0) {
      // With length 10 and index 3, a run of 4 resizes to 7: slots 3 to 6 are the nulls, the one
      // just added included, and reading goes on at 7. A run of 8 fails, as only 7 are left.
      if (nulls > length - index) {
        Fail(at, "run of " + std::to_string(nulls) + " nulls",
             "only " + std::to_string(length - index) + " elements of the array are left");
      }
      elements.resize(index + nulls);
    }
  }
}

}  // namespace nrbf::detail
