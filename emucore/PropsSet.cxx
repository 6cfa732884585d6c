/*
 * Looks up cartridge properties by digest in two binary search trees: linked nodes for the user's
 * records, and a constant table for the built-in ones. insert and lookup share linkFor to find a
 * place in the first; saving, printing and destruction walk it through nodesInPreOrder. The linked
 * tree is never rebalanced, so its depth depends on the order of insertion.
 */
#include "emucore/PropsSet.hxx"

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "common/DraftFile.hxx"
#include "emucore/BuiltinProps.hxx"
#include "emucore/ConsoleHost.hxx"
#include "emucore/Settings.hxx"

namespace {

const char* const* findBuiltinRow(const std::string& md5)
{
  // The table is a search tree without pointers: the smaller digests of row r start at row 2r + 1,
  // the greater ones at 2r + 2. From row 0 a greater digest leads to row 2, and from there to 5 or
  // 6. An index past the end means not found, and new rows must keep this layout.
  for (int row = 0; row < builtinPropertyRows;) {
    const int order = std::strncmp(md5.c_str(), builtinPropertyTable[row][CartridgeMD5], 32);
    if (order == 0)
      return builtinPropertyTable[row];
    row = 2 * row + (order < 0 ? 1 : 2);
  }
  return nullptr;
}

void applyBuiltinRow(const char* const* row, Properties& properties)
{
  for (int key = 0; key < PropertyKeyCount; ++key) {
    // An empty cell means that the database has no say, so the user's value or the default stands.
    if (*row[key] != '\0')
      properties.set(PropertyKey(key), row[key]);
  }
}

void restoreDefaultGeometry(Properties& properties)
{
  const Properties defaults;
  for (PropertyKey key : {DisplayXStart, DisplayWidth, DisplayYStart, DisplayHeight})
    properties.set(key, defaults.get(key));
}

} // namespace

template <typename Link>
Link& PropertiesSet::linkFor(Link& root, const std::string& md5)
{
  Link* link = &root;
  // Stops at the matching node's link or at the null link where that node belongs. Returning the
  // link itself lets insert attach a node without a case for the empty tree.
  while (Node* node = *link) {
    const int order = md5.compare(node->properties->get(CartridgeMD5));
    if (order == 0)
      break;
    link = order < 0 ? &node->left : &node->right;
  }
  return *link;
}

PropertiesSet::~PropertiesSet()
{
  // The list is complete before the first deletion, so no deleted node is read for its children.
  for (Node* node : nodesInPreOrder())
    delete node;
}

void PropertiesSet::insert(const Properties& properties, bool mark)
{
  // Copied before the tree changes, so a failed allocation leaves the set alone, and the argument
  // may even be the record that is being replaced.
  auto copy = std::make_unique<Properties>(properties);
  Node*& node = linkFor(myRoot, properties.get(CartridgeMD5));
  if (!node) {
    node = new Node;
    ++mySize;
  }
  node->properties = std::move(copy);
  node->markedForSaving = mark;
}

void PropertiesSet::lookup(const std::string& md5, Properties& result) const
{
  const Node* node = linkFor(myRoot, md5);
  const char* const* row = findBuiltinRow(md5);

  result = node ? *node->properties : Properties();
  if (row)
    applyBuiltinRow(row, result);
  // Applied last, so it overrides the geometry from both sources, but only in the result and not
  // in the stored record.
  if (myHost->myConfig->lookupBool("tiadefaults"))
    restoreDefaultGeometry(result);
}

void PropertiesSet::load(const std::string& fileName, bool mark)
{
  std::ifstream in(fileName);
  Properties record;
  // The stream is tested after each load, so a record cut off by the end of the file is not
  // inserted. A missing file fails on the first one.
  for (record.load(in); in; record.load(in))
    insert(record, mark);
}

bool PropertiesSet::save(const Properties& properties, const std::string& fileName)
{
  // Opened before the insertion, so a file that cannot be opened leaves the set unchanged.
  DraftFile draft(fileName);
  if (!draft.stream())
    return false;
  insert(properties, true);

  std::ostringstream out;
  writeTo(out);
  const std::string text = out.str();
  std::fwrite(text.data(), 1, text.size(), draft.stream());
  return draft.commit();
}

void PropertiesSet::writeTo(std::ostream& out) const
{
  for (const Node* node : nodesInPreOrder()) {
    if (node->markedForSaving)
      node->properties->save(out);
  }
}

void PropertiesSet::print() const
{
  std::cout << mySize << '\n';
  for (const Node* node : nodesInPreOrder())
    node->properties->print();
}

// Not recursive: a file sorted by digest makes the tree as deep as it has records.
std::vector<PropertiesSet::Node*> PropertiesSet::nodesInPreOrder() const
{
  std::vector<Node*> nodes;
  std::vector<Node*> pending = {myRoot};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    if (node) {
      nodes.push_back(node);
      // The right child is pushed first, so that the left one is popped and listed first.
      pending.push_back(node->right);
      pending.push_back(node->left);
    }
  }
  return nodes;
}
