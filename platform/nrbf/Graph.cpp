/*
 * Looks up class members by position or name; Find goes through the name index of the object's
 * class.
 */
#include "nrbf/Graph.h"

namespace nrbf {

const MemberType* Class::member_type(std::size_t i) const {
  if (types_.empty()) return nullptr;
  return &types_.at(i);
}

std::optional<std::size_t> Class::IndexOf(std::string_view member) const {
  auto it = index_.find(member);
  if (it == index_.end()) return std::nullopt;
  return it->second;
}

const Value* Object::Find(std::string_view member) const {
  std::optional<std::size_t> i = class_->IndexOf(member);
  if (!i) return nullptr;
  // Values follow the class's member order, so the member's index is also its slot.
  return &values_[*i];
}

}  // namespace nrbf
