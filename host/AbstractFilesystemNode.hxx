#pragma once

#include <memory>
#include <string>
#include <vector>

class FilesystemNode;

// One file or folder, as a platform describes it. FilesystemNode handles own these.
class AbstractFilesystemNode
{
public:
  using List = std::vector<FilesystemNode>;

  virtual ~AbstractFilesystemNode() = default;

  virtual std::string shownName() const = 0;
  virtual bool isUsable() const = 0;
  virtual bool isFolder() const = 0;
  virtual std::string fullPath() const = 0;
  virtual List listChildren() const = 0;

  // By name, whatever the letter case.
  virtual bool sortsBefore(const AbstractFilesystemNode& other) const;

  // Null when there is none.
  virtual std::unique_ptr<AbstractFilesystemNode> parentNode() const = 0;

  // The emulator keeps no folders of its own on the handheld: it finds none and makes none.
  static bool directoryPresent(const std::string&) { return false; }
  static bool createDirectory(const std::string&) { return false; }
};
