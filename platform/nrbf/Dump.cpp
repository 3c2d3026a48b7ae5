/*
 * Renders a decoded graph as text. Dump prints the root, then works through a queue of objects and
 * arrays, writing a heading for each and a line per member or element, with values formatted by
 * Describe. Nodes are queued only when first met, tracked by address in `seen`, so shared nodes
 * and cycles come to an end. The `line` helper applies the size limit, and its false return stops
 * the loops.
 */
#include "nrbf/Dump.h"

#include <cstdio>
#include <deque>
#include <sstream>
#include <string>
#include <unordered_set>
#include <variant>

namespace nrbf {

namespace {

std::string Escaped(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    // As a signed char, bytes from 0x80 up would be negative and count as control characters.
    // Unsigned, they pass through and UTF-8 text stays readable.
    auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string TypeName(const MemberType& type) {
  std::string out(Name(type.binary));
  if (type.binary == BinaryType::kPrimitive || type.binary == BinaryType::kPrimitiveArray) {
    out += " " + std::string(Name(type.primitive));
  } else if (!type.class_name.empty()) {
    out += " " + type.class_name;
  }
  return out;
}

}  // namespace

std::string Describe(const Value& value) {
  std::ostringstream out;
  // 17 significant digits are enough to tell any two doubles apart.
  out.precision(17);
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out << "null";
        } else if constexpr (std::is_same_v<T, const String*>) {
          out << Escaped(v->value);
          // Inline strings have id 0, which nothing can refer to, so it is left out.
          if (v->id != 0) out << " #" << v->id;
        } else if constexpr (std::is_same_v<T, const Object*> || std::is_same_v<T, const Array*>) {
          out << "-> #" << v->id();
        } else {
          out << Name(value.kind()) << ' ';
          if constexpr (std::is_same_v<T, bool>) {
            out << (v ? "true" : "false");
          } else if constexpr (std::is_same_v<T, std::uint8_t> || std::is_same_v<T, std::int8_t>) {
            // A stream prints 8-bit integers as characters: without the cast, 65 would show as
            // "A".
            out << static_cast<int>(v);
          } else if constexpr (std::is_same_v<T, Char>) {
            // Not padded, so the letter A shows as U+41. The hex mode stays set on the stream,
            // which does no harm as nothing is written after it.
            out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(v.code_point);
          } else if constexpr (std::is_same_v<T, Decimal>) {
            out << v.text;
          } else if constexpr (std::is_same_v<T, TimeSpan>) {
            out << v.ticks << " ticks";
          } else if constexpr (std::is_same_v<T, DateTime>) {
            out << v.ticks() << " ticks, kind " << v.kind();
          } else {
            out << v;
          }
        }
      },
      value.data());
  return out.str();
}

std::string Dump(const Document& document, std::size_t max_bytes) {
  std::string out = "root = " + Describe(document.root()) + "\n";
  std::unordered_set<const void*> seen;
  // Breadth-first with an explicit queue: long reference chains cannot exhaust the stack.
  std::deque<Value> queue;
  auto enqueue = [&](const Value& v) {
    // Strings and scalars give null both ways and are not queued; Describe has already shown them
    // in full.
    const void* node = v.AsObject() ? static_cast<const void*>(v.AsObject())
                                    : static_cast<const void*>(v.AsArray());
    if (node && seen.insert(node).second) queue.push_back(v);
  };
  // Objects repeat their class and member names, so the text can outgrow the stream by far.
  auto line = [&](std::string text) {
    // Tested before appending, so the text can pass the limit by one line. With a limit of 100 and
    // 95 bytes written, a 20-byte line still goes in, making 116, and the next is refused.
    if (out.size() > max_bytes) return false;
    out += text;
    out += '\n';
    return true;
  };
  enqueue(document.root());
  while (!queue.empty()) {
    // Copied, because pop_front destroys the element that front refers to.
    Value v = queue.front();
    queue.pop_front();
    if (const Object* object = v.AsObject()) {
      const Class& type = object->type();
      std::string head = "#" + std::to_string(object->id()) + " " + type.name();
      if (type.library()) head += " [" + type.library()->name + "]";
      if (!line(std::move(head))) break;
      for (std::size_t i = 0; i < object->values().size(); ++i) {
        // Leaves only the inner loop. The text does not shrink, so the heading of the next queued
        // node is refused too and ends the outer loop.
        if (!line("  " + type.member_name(i) + " = " + Describe(object->values()[i]))) break;
        enqueue(object->values()[i]);
      }
    } else if (const Array* array = v.AsArray()) {
      if (!line("#" + std::to_string(array->id()) + " array of " + TypeName(array->element_type()) +
                ", " + std::to_string(array->size()) + " elements")) {
        break;
      }
      for (std::size_t i = 0; i < array->size(); ++i) {
        // Widened to 64 bits because index plus lower bound can exceed an Int32. With a lower
        // bound of 5, the first element shows as [5].
        std::int64_t index = static_cast<std::int64_t>(i) + array->lower_bound();
        if (!line("  [" + std::to_string(index) + "] = " + Describe(array->elements()[i]))) break;
        enqueue(array->elements()[i]);
      }
    }
  }
  if (out.size() > max_bytes) out += "... (cut at " + std::to_string(max_bytes) + " bytes)\n";
  return out;
}

}  // namespace nrbf
