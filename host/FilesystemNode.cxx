/*
 * Wraps the handheld's file nodes in handles that callers can copy and sort.
 */
#include "host/FilesystemNode.hxx"

#include <algorithm>
#include <functional>

#include "port/PSPFilesystemNode.hxx"

FilesystemNode::FilesystemNode() : myNode(PSPFilesystemNode::makeEmptyNode()) {}

FilesystemNode::FilesystemNode(const std::string& path) : myNode(PSPFilesystemNode::makeNode(path))
{
}

FilesystemNode FilesystemNode::parentHandle() const
{
  auto parent = myNode->parentNode();
  // At the top the answer is the same folder again, so going up never gives an empty handle.
  return parent ? FilesystemNode(std::move(parent)) : *this;
}

void FilesystemNode::sortList(List& list)
{
  // Each pass swaps the least remaining entry into place, so the time grows with the square of the
  // list's length.
  for (auto next = list.begin(); next != list.end(); ++next)
    std::iter_swap(next,
                   std::min_element(next, list.end(), std::mem_fn(&FilesystemNode::lessThan)));
}
