// The decoded graph: shared nodes, cycles, and the text dump that walks it.
#include <gtest/gtest.h>

#include <string>

#include "StreamBuilder.h"
#include "nrbf/Dump.h"
#include "nrbf/Reader.h"

namespace {

using nrbf::PrimitiveType;
using namespace nrbf_test;

// 1 -> 3 -> 1, and 4 points at itself.
Stream Cycles() {
  // References 3 and 4 come before the records they name, so this also covers forward references.
  // Objects 3 and 4 take the two-member layout of object 1 by its id, and therefore write just
  // their values.
  Stream s = Prelude();
  s.ClassTyped(1, "Node", {ObjectField("next"), ObjectField("self")}).Ref(3).Ref(4);
  s.ClassWithId(3, 1).Ref(1).Null();
  s.ClassWithId(4, 1).Null().Ref(4);
  return s.End();
}

TEST(Graph, CyclesResolveToTheSameNodes) {
  auto doc = Cycles().Read();
  const nrbf::Object* one = RootOf(doc);
  ASSERT_NE(one, nullptr);
  const nrbf::Object* three = one->Find("next")->AsObject();
  const nrbf::Object* four = one->Find("self")->AsObject();
  ASSERT_TRUE(three && four);
  // Pointer equality is what proves the cycle: a copy of node 1 would have the same members but
  // another address.
  EXPECT_EQ(three->Find("next")->AsObject(), one);
  EXPECT_EQ(four->Find("self")->AsObject(), four);
}

// Node 1 is named again by node 3, and node 4 by itself, yet both appear as a single block;
// further mentions are just `-> #id` lines. A dump that expanded references in place would never
// finish on this graph.
TEST(Graph, DumpShowsEachNodeOnce) {
  auto doc = Cycles().Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  EXPECT_EQ(nrbf::Dump(*doc),
            "root = -> #1\n"
            "#1 Node [Lib]\n"
            "  next = -> #3\n"
            "  self = -> #4\n"
            "#3 Node [Lib]\n"
            "  next = -> #1\n"
            "  self = null\n"
            "#4 Node [Lib]\n"
            "  next = null\n"
            "  self = -> #4\n");
}

TEST(Graph, DumpWritesScalarsStringsAndArrays) {
  Stream s = Prelude();
  s.ClassTyped(1, "Save",
               {Prim("n", PrimitiveType::kInt32), Prim("on", PrimitiveType::kBoolean),
                Prim("ratio", PrimitiveType::kDouble), StringField("name"), ObjectField("list")})
      .I32(-3)
      .U8(1)
      .F64(0.25);
  // String 5 stands inline as the value of `name`, while `list` is a reference to array 6, which
  // follows the finished object. In the array head, the 2 after the length is the element type
  // Byte.
  s.ObjectString(5, "a \"quoted\"\nline").Ref(6);
  s.U8(rec::kArraySinglePrimitive).I32(6).I32(2).U8(2).U8(7).U8(255).End();
  auto doc = s.Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  EXPECT_EQ(nrbf::Dump(*doc),
            "root = -> #1\n"
            "#1 Save [Lib]\n"
            "  n = Int32 -3\n"
            "  on = Boolean true\n"
            "  ratio = Double 0.25\n"
            "  name = \"a \\\"quoted\\\"\\x0aline\" #5\n"
            "  list = -> #6\n"
            "#6 array of Primitive Byte, 2 elements\n"
            "  [0] = Byte 7\n"
            "  [1] = Byte 255\n");
}

// A chain far longer than any stack: the dump must not recurse per node.
TEST(Graph, DumpHandlesLongReferenceChains) {
  constexpr int kLength = 100000;
  Stream s = Prelude();
  s.ClassTyped(1, "Link", {ObjectField("next")}).Ref(2);
  // Object ids start at 2 although Prelude already uses 2 for its library: the two kinds of id do
  // not collide.
  for (int id = 2; id < kLength; ++id) s.ClassWithId(id, 1).Ref(id + 1);
  s.ClassWithId(kLength, 1).Null().End();
  auto doc = s.Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  // The cap is raised to 1 GiB so that it can't cut the text before the last node. Searching for
  // the id followed by the class name finds that node's own heading, not the reference to it.
  std::string dump = nrbf::Dump(*doc, std::size_t{1} << 30);
  EXPECT_NE(dump.find("#" + std::to_string(kLength) + " Link"), std::string::npos);
}

// ClassWithId objects repeat their whole layout in the text; the cap keeps that bounded.
TEST(Graph, DumpStopsAtItsCap) {
  Stream s = Prelude();
  s.ClassTyped(1, "Link", {ObjectField("next")}).Ref(2);
  for (int id = 2; id < 1000; ++id) s.ClassWithId(id, 1).Ref(id + 1);
  s.ClassWithId(1000, 1).Null().End();
  auto doc = s.Read();
  ASSERT_TRUE(doc.ok()) << doc.error().message;
  std::string dump = nrbf::Dump(*doc, 500);
  // The slack above 500 leaves room for the closing note that the next line expects.
  EXPECT_LT(dump.size(), 600u);
  EXPECT_TRUE(dump.ends_with("... (cut at 500 bytes)\n")) << dump;
  EXPECT_EQ(dump.find("#1000 Link"), std::string::npos);
}

}  // namespace
