#include <string>
#include <utility>

#include "nrbf/internal/Builder.h"
#include "nrbf/internal/Failure.h"

namespace nrbf::detail {

// Runs once, after MessageEnd, so forward references resolve like backward ones. It only walks
// flat lists, never the graph, so cycles cannot make it loop.
Document Builder::Finish(ObjectId root, std::size_t root_offset, std::size_t end_offset) {
  for (const LibraryUse& use : library_uses_) {
    auto it = libraries_.find(use.type->library_id_);
    if (it == libraries_.end()) {
      Fail(use.offset,
           "class " + Quote(use.type->name_) + " names library id " +
               std::to_string(use.type->library_id_),
           "no BinaryLibrary record has that id");
    }
    use.type->library_ = it->second.first;
  }
  for (const Reference& ref : references_) {
    auto it = nodes_.find(ref.target);
    if (it == nodes_.end()) {
      Fail(ref.offset, "MemberReference to object id " + std::to_string(ref.target),
           "no record has that id");
    }
    (*ref.slots)[ref.index] = it->second.value;
  }
  auto it = nodes_.find(root);
  if (it == nodes_.end()) {
    Fail(root_offset, "root object id " + std::to_string(root), "no record has that id");
  }
  doc_.root_ = it->second.value;
  doc_.end_offset_ = end_offset;
  return std::move(doc_);
}

}  // namespace nrbf::detail
