#include "common/DraftFile.hxx"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Renaming a draft over a folder fails late, and over a device node it would remove the node.
bool isReplaceable(const std::string& fileName)
{
  struct stat status;
  return !fileName.empty() && (stat(fileName.c_str(), &status) != 0 || S_ISREG(status.st_mode));
}

bool flushToMedium(std::FILE* file)
{
  if (std::ferror(file) || std::fflush(file) != 0)
    return false;
  // EINVAL: this file system has no way to sync, which is no reason to refuse the save.
  return fsync(fileno(file)) == 0 || errno == EINVAL;
}

} // namespace

DraftFile::DraftFile(const std::string& fileName)
    : myFileName(fileName), myDraftName(fileName + ".tmp")
{
  if (isReplaceable(fileName))
    myStream = std::fopen(myDraftName.c_str(), "wb");
}

DraftFile::~DraftFile()
{
  if (!myStream)
    return;
  std::fclose(myStream);
  if (!myDraftName.empty())
    std::remove(myDraftName.c_str());
}

bool DraftFile::commit()
{
  if (!myStream || !flushToMedium(myStream))
    return false;
  if (!myDraftName.empty() && std::rename(myDraftName.c_str(), myFileName.c_str()) != 0)
    return false;
  myDraftName.clear();
  return true;
}

bool replaceFile(const std::string& fileName, std::string_view contents)
{
  DraftFile draft(fileName);
  if (draft.stream() && !contents.empty())
    std::fwrite(contents.data(), 1, contents.size(), draft.stream());
  return draft.commit();
}
