#pragma once

#include <memory>
#include <vector>

#include "common/NonCopyable.hxx"
#include "emucore/Props.hxx"

class ConsoleHost;

// Finds the properties of a cartridge image by its digest, in the user's records and the built-in
// database. The emulator's start-up owns the one set.
class PropertiesSet : private NonCopyable
{
public:
  explicit PropertiesSet(ConsoleHost* host) : myHost(host) {}
  virtual ~PropertiesSet();

  // Adds a user record, or replaces the one with its digest. Only marked records get saved.
  void insert(const Properties& properties, bool mark);

  // The defaults, overlaid with the user's record, overlaid with what the database gives.
  void lookup(const std::string& md5, Properties& result) const;

  // Inserts every complete record of a properties file, if there is one.
  void load(const std::string& fileName, bool mark);

  // Inserts the record, marked, and writes the marked records to the file. On failure the file
  // stays as it was.
  bool save(const Properties& properties, const std::string& fileName);

  void writeTo(std::ostream& out) const;
  void print() const;
  int size() const { return mySize; }

private:
  struct Node
  {
    std::unique_ptr<Properties> properties;
    Node* left = nullptr;
    Node* right = nullptr;
    bool markedForSaving = false;
  };

  // The link that holds the digest's node, or would hold it. Link is Node* or Node* const.
  template <typename Link>
  static Link& linkFor(Link& root, const std::string& md5);

  std::vector<Node*> nodesInPreOrder() const;

  ConsoleHost* myHost;
  Node* myRoot = nullptr;
  int mySize = 0;
};
