/*
 * Assembles the Document while the parser walks the stream: each New call creates a node, sets its
 * header fields and hands ownership to the document. Nodes sit behind unique_ptr, so the addresses
 * given out hold while the document's vectors grow. Objects, arrays and strings with an id share
 * one id space, kept by Register. Library uses and references are only noted here, with the offset
 * to blame, and not resolved.
 */
#include "nrbf/internal/Builder.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "nrbf/internal/Failure.h"

namespace nrbf::detail {

void Builder::AddLibrary(std::int32_t id, std::string name, std::size_t offset) {
  auto lib = std::make_unique<Library>(Library{id, std::move(name)});
  // try_emplace leaves an existing entry alone, so on a duplicate the entry still gives the offset
  // of the first definition.
  auto [it, added] = libraries_.try_emplace(id, lib.get(), offset);
  if (!added) {
    Fail(offset, "duplicate library id " + std::to_string(id),
         "first defined at offset " + std::to_string(it->second.second));
  }
  doc_.libraries_.push_back(std::move(lib));
}

const Class& Builder::NewClass(std::string name, bool system, std::int32_t library_id,
                               std::vector<std::string> members, std::vector<MemberType> types,
                               std::size_t offset) {
  auto cls = std::make_unique<Class>();
  cls->name_ = std::move(name);
  cls->system_ = system;
  cls->library_id_ = library_id;
  cls->names_ = std::move(members);
  cls->types_ = std::move(types);
  // Keys view the names, which no longer move.
  cls->index_.reserve(cls->names_.size());
  for (std::size_t i = 0; i < cls->names_.size(); ++i) {
    if (!cls->index_.try_emplace(cls->names_[i], i).second) {
      Fail(offset,
           "class " + Quote(cls->name_) + " has two members named " + Quote(cls->names_[i]));
    }
  }
  if (!system) library_uses_.push_back({cls.get(), offset});
  doc_.classes_.push_back(std::move(cls));
  return *doc_.classes_.back();
}

// Gives null both for an unknown id and for one that belongs to an array or a string.
const Class* Builder::ClassOf(ObjectId id) const {
  auto it = nodes_.find(id);
  if (it == nodes_.end()) return nullptr;
  const Object* object = it->second.value.AsObject();
  return object ? &object->type() : nullptr;
}

void Builder::Register(ObjectId id, Value node, std::size_t offset) {
  // Id 0 marks inline strings, so no registered node may claim it.
  if (id == 0) Fail(offset, "object id 0", "ids must be non-zero");
  auto [it, added] = nodes_.try_emplace(id, Node{node, offset});
  if (!added) {
    Fail(offset, "duplicate object id " + std::to_string(id),
         "first defined at offset " + std::to_string(it->second.offset));
  }
}

void Builder::CountValues(std::size_t n, std::size_t offset, std::string what) {
  // One budget serves all objects and arrays. With 5 values left, an array of 6 fails and one of 5
  // leaves 0; comparing first keeps the unsigned subtraction from wrapping.
  if (n > values_left_) {
    Fail(offset, std::move(what), "the stream would hold more values than the limit allows");
  }
  values_left_ -= n;
}

Object& Builder::NewObject(ObjectId id, const Class& type, std::size_t offset) {
  // Charged before the slots are allocated, since a short ClassWithId record can ask for a class
  // with many members.
  CountValues(type.member_count(), offset,
              "object of class " + Quote(type.name()) + " with " +
                  std::to_string(type.member_count()) + " members");
  auto object = std::make_unique<Object>();
  object->id_ = id;
  object->class_ = &type;
  object->values_.resize(type.member_count());
  Register(id, object.get(), offset);
  doc_.objects_.push_back(std::move(object));
  return *doc_.objects_.back();
}

Array& Builder::NewArray(ObjectId id, ArrayShape shape, std::int32_t lower_bound,
                         MemberType element, std::size_t length, std::size_t reserve,
                         std::size_t offset) {
  CountValues(length, offset, "array of " + std::to_string(length) + " elements");
  auto array = std::make_unique<Array>();
  array->id_ = id;
  array->shape_ = shape;
  array->lower_bound_ = lower_bound;
  array->element_type_ = std::move(element);
  // Only capacity is set; the caller appends the elements. A length of 1000 with a reserve of 40
  // gets room for 40 and grows as elements really arrive.
  array->elements_.reserve(std::min(length, reserve));
  Register(id, array.get(), offset);
  doc_.arrays_.push_back(std::move(array));
  return *doc_.arrays_.back();
}

const String* Builder::NewString(ObjectId id, std::string value, std::size_t offset) {
  auto string = std::make_unique<String>(String{id, std::move(value)});
  Register(id, string.get(), offset);
  doc_.strings_.push_back(std::move(string));
  return doc_.strings_.back().get();
}

const String* Builder::InlineString(std::string value) {
  // Not registered, so no id leads to an inline string.
  doc_.strings_.push_back(std::make_unique<String>(String{0, std::move(value)}));
  return doc_.strings_.back().get();
}

std::string_view Builder::KeepText(std::string text) {
  // Appending to a deque leaves its other strings in place, so views handed out earlier stay
  // valid; a growing vector would move them.
  return doc_.texts_.emplace_back(std::move(text));
}

void Builder::AddReference(std::vector<Value>& slots, std::size_t index, ObjectId target,
                           std::size_t offset) {
  // Keeps the vector and an index, not the slot's address, because an array's slots may move as it
  // grows. The vector itself stays put inside its node.
  references_.push_back({&slots, index, target, offset});
}

}  // namespace nrbf::detail
