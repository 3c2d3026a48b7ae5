// Feeds arbitrary bytes to the reader. Besides sanitizer findings, it traps when a refusal
// lacks its offset or a decoded graph breaks the invariants the API promises.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <unordered_set>

#include "nrbf/Dump.h"
#include "nrbf/Reader.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Enqueue(const nrbf::Value& v, std::unordered_set<const void*>& seen,
             std::deque<nrbf::Value>& queue) {
  const void* node =
      v.AsObject() ? static_cast<const void*>(v.AsObject()) : static_cast<const void*>(v.AsArray());
  if (node && seen.insert(node).second) queue.push_back(v);
}

void Walk(const nrbf::Document& doc) {
  std::unordered_set<const void*> seen;
  std::deque<nrbf::Value> queue;
  Enqueue(doc.root(), seen, queue);
  Check(doc.root().kind() == nrbf::Kind::kObject || doc.root().kind() == nrbf::Kind::kArray ||
        doc.root().kind() == nrbf::Kind::kString);
  while (!queue.empty()) {
    nrbf::Value v = queue.front();
    queue.pop_front();
    if (const nrbf::Object* object = v.AsObject()) {
      const nrbf::Class& type = object->type();
      Check(object->values().size() == type.member_count());
      Check(type.is_system() == (type.library() == nullptr));
      for (std::size_t i = 0; i < type.member_count(); ++i) {
        Check(object->Find(type.member_name(i)) == &object->values()[i]);
        Enqueue(object->values()[i], seen, queue);
      }
    } else if (const nrbf::Array* array = v.AsArray()) {
      for (const nrbf::Value& element : array->elements()) Enqueue(element, seen, queue);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nrbf::Options options;
  // A few bytes can stand for many values; a small cap keeps each run fast.
  options.max_values = 1 << 16;
  nrbf::Result<nrbf::Document> doc = nrbf::Read(std::span(data, size), options);
  if (!doc.ok()) {
    const nrbf::Error& error = doc.error();
    Check(error.offset <= size);
    Check(error.message.find(" at offset " + std::to_string(error.offset)) != std::string::npos);
    return 0;
  }
  Check(doc->end_offset() <= size);
  Walk(*doc);
  Check(!nrbf::Dump(*doc).empty());
  return 0;
}
