#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "nrbf/Graph.h"

namespace nrbf::detail {

// Grows the Document while the stream is read: creates nodes, keeps object ids unique, and
// notes each MemberReference so it can be resolved once the whole stream is in (references
// may point forward).
class Builder {
 public:
  explicit Builder(std::size_t max_values) : values_left_(max_values) {}

  void AddLibrary(std::int32_t id, std::string name, std::size_t offset);

  // Refuses two members with one name, since lookup by name would be ambiguous.
  const Class& NewClass(std::string name, bool system, std::int32_t library_id,
                        std::vector<std::string> members, std::vector<MemberType> types,
                        std::size_t offset);
  // The class of an earlier object, for ClassWithId; null when there is none.
  const Class* ClassOf(ObjectId id) const;

  // Values start out null, one per member; they count against the value limit.
  Object& NewObject(ObjectId id, const Class& type, std::size_t offset);
  // Counts `length` against the value limit; `reserve` is what is safe to allocate now.
  Array& NewArray(ObjectId id, ArrayShape shape, std::int32_t lower_bound, MemberType element,
                  std::size_t length, std::size_t reserve, std::size_t offset);
  const String* NewString(ObjectId id, std::string value, std::size_t offset);
  const String* InlineString(std::string value);
  std::string_view KeepText(std::string text);

  static std::vector<Value>& Slots(Object& object) { return object.values_; }
  static std::vector<Value>& Slots(Array& array) { return array.elements_; }

  // slots[index] gets the target once Finish() has seen every record.
  void AddReference(std::vector<Value>& slots, std::size_t index, ObjectId target,
                    std::size_t offset);

  // Resolves references, libraries and the root; refuses any that never appeared.
  Document Finish(ObjectId root, std::size_t root_offset, std::size_t end_offset);

 private:
  struct Node {
    Value value;
    std::size_t offset;
  };
  struct Reference {
    std::vector<Value>* slots;
    std::size_t index;
    ObjectId target;
    std::size_t offset;
  };
  struct LibraryUse {
    Class* type;
    std::size_t offset;
  };

  void Register(ObjectId id, Value node, std::size_t offset);
  void CountValues(std::size_t n, std::size_t offset, std::string what);

  Document doc_;
  std::size_t values_left_;
  std::unordered_map<ObjectId, Node> nodes_;
  std::unordered_map<std::int32_t, std::pair<const Library*, std::size_t>> libraries_;
  std::vector<Reference> references_;
  std::vector<LibraryUse> library_uses_;
};

}  // namespace nrbf::detail
