#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nrbf/Types.h"
#include "nrbf/Value.h"

namespace nrbf {

namespace detail {
class Builder;
}

struct Library {
  std::int32_t id = 0;
  std::string name;
};

// A string node. Members that hold the same instance point at the same String.
// Inline primitive strings have id 0.
struct String {
  ObjectId id = 0;
  std::string value;
};

// Member layout shared by every object of one class (ClassWithId reuses it).
class Class {
 public:
  const std::string& name() const { return name_; }
  // Null for system classes, which live in the runtime's core library.
  const Library* library() const { return library_; }
  bool is_system() const { return system_; }
  // False for the *WithMembers records, which carry no member types.
  bool has_member_types() const { return !types_.empty(); }

  std::size_t member_count() const { return names_.size(); }
  const std::string& member_name(std::size_t i) const { return names_.at(i); }
  // Null when the record carried no member types.
  const MemberType* member_type(std::size_t i) const;
  std::optional<std::size_t> IndexOf(std::string_view member) const;

 private:
  friend class detail::Builder;

  std::string name_;
  bool system_ = false;
  std::int32_t library_id_ = 0;
  const Library* library_ = nullptr;
  std::vector<std::string> names_;
  std::vector<MemberType> types_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

class Object {
 public:
  ObjectId id() const { return id_; }
  const Class& type() const { return *class_; }
  const std::string& class_name() const { return class_->name(); }
  // One value per member, in stream order.
  std::span<const Value> values() const { return values_; }
  // Null when the class has no member of that name.
  const Value* Find(std::string_view member) const;

 private:
  friend class detail::Builder;

  ObjectId id_ = 0;
  const Class* class_ = nullptr;
  std::vector<Value> values_;
};

class Array {
 public:
  ObjectId id() const { return id_; }
  ArrayShape shape() const { return shape_; }
  std::int32_t lower_bound() const { return lower_bound_; }
  const MemberType& element_type() const { return element_type_; }
  std::span<const Value> elements() const { return elements_; }
  std::size_t size() const { return elements_.size(); }

 private:
  friend class detail::Builder;

  ObjectId id_ = 0;
  ArrayShape shape_ = ArrayShape::kSingle;
  std::int32_t lower_bound_ = 0;
  MemberType element_type_;
  std::vector<Value> elements_;
};

// The decoded graph. Owns every node that Values point at; move-only so they stay put.
// References may form cycles, so walk it with a visited set (see Dump).
class Document {
 public:
  Document(Document&&) = default;
  Document& operator=(Document&&) = default;

  // The object named by the header's root id: an object, array or string.
  const Value& root() const { return root_; }
  // Null when the root is not a class instance.
  const Object* root_object() const { return root_.AsObject(); }
  std::span<const std::unique_ptr<Library>> libraries() const { return libraries_; }
  // Offset just past MessageEnd; bytes after it are not read.
  std::size_t end_offset() const { return end_offset_; }

 private:
  friend class detail::Builder;
  Document() = default;

  Value root_;
  std::size_t end_offset_ = 0;
  std::vector<std::unique_ptr<Library>> libraries_;
  std::vector<std::unique_ptr<Class>> classes_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<Array>> arrays_;
  std::vector<std::unique_ptr<String>> strings_;
  std::deque<std::string> texts_;
};

}  // namespace nrbf
