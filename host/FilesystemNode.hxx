#pragma once

#include "host/AbstractFilesystemNode.hxx"

// A handle to a platform's node. Copies share the node, and the last one deletes it.
class FilesystemNode : public AbstractFilesystemNode
{
public:
  FilesystemNode();
  explicit FilesystemNode(const std::string& path);
  explicit FilesystemNode(std::unique_ptr<AbstractFilesystemNode> node) : myNode(std::move(node)) {}

  std::string shownName() const override { return myNode->shownName(); }
  bool isUsable() const override { return myNode->isUsable(); }
  bool isFolder() const override { return myNode->isFolder(); }
  std::string fullPath() const override { return myNode->fullPath(); }
  List listChildren() const override { return myNode->listChildren(); }
  std::unique_ptr<AbstractFilesystemNode> parentNode() const override { return nullptr; }

  // A node without a parent is its own.
  FilesystemNode parentHandle() const;

  bool lessThan(const FilesystemNode& other) const { return myNode->sortsBefore(*other.myNode); }
  static void sortList(List& list);

private:
  std::shared_ptr<AbstractFilesystemNode> myNode;
};
