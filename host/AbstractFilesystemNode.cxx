/*
 * Orders nodes by their shown names; names that differ only in letter case count as equal.
 */
#include "host/AbstractFilesystemNode.hxx"

#include <strings.h>

bool AbstractFilesystemNode::sortsBefore(const AbstractFilesystemNode& other) const
{
  return strcasecmp(shownName().c_str(), other.shownName().c_str()) < 0;
}
