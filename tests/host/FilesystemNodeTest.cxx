/*
 * Sorts a list of node handles, made from temporaries that are gone by then, and checks that the
 * root path gives no usable node.
 */
#include <gtest/gtest.h>

#include "port/PSPFilesystemNode.hxx"

namespace {

struct NamedNode : PSPFilesystemNode
{
  explicit NamedNode(const char* name) : name(name) {}
  std::string shownName() const override { return name; }
  const char* name;
};

TEST(FilesystemNode, HandlesShareTheirNodesAndSortByNameInAnyCase)
{
  FilesystemNode::List list;
  for (const char* name : {"b", "A", "a", "Ab", "_"})
    list.push_back(FilesystemNode(std::make_unique<NamedNode>(name)).parentHandle());
  FilesystemNode::sortList(list);

  std::string names;
  for (const FilesystemNode& node : list)
    names += node.shownName() + " ";
  // '_' is 95, before 'a' at 97 but after 'A' at 65, so this order needs names compared in lower
  // case.
  EXPECT_EQ(names, "_ A a Ab b ");
  EXPECT_FALSE(FilesystemNode("/").isUsable());
}

} // namespace
