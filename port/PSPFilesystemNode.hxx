/*
 * Implements the node interface with nodes that have no name, path or children and are neither
 * usable nor folders. The factories ignore any path and give the caller a new node to own.
 */
#pragma once

#include "host/FilesystemNode.hxx"

// The handheld's node. The front end browses folders itself, so every node is an empty one.
class PSPFilesystemNode : public AbstractFilesystemNode
{
public:
  static std::unique_ptr<AbstractFilesystemNode> makeEmptyNode()
  {
    return std::make_unique<PSPFilesystemNode>();
  }
  static std::unique_ptr<AbstractFilesystemNode> makeNode(const std::string&)
  {
    return makeEmptyNode();
  }
  static std::string emptyText() { return ""; }

  std::string shownName() const override { return myShownName; }
  bool isUsable() const override { return myUsable; }
  bool isFolder() const override { return myFolder; }
  std::string fullPath() const override { return myPath; }
  List listChildren() const override { return {}; }
  std::unique_ptr<AbstractFilesystemNode> parentNode() const override { return nullptr; }

private:
  // No method changes these fields, so their defaults are every node's answers.
  std::string myShownName;
  bool myFolder = false;
  bool myUsable = false;
  std::string myPath;
};
