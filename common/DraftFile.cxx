#include "common/DraftFile.hxx"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Renaming a draft over a folder fails late, and over a device node it would remove the node.
bool isReplaceable(const std::string& fileName)
{
  struct stat status;
  return !fileName.empty() && (stat(fileName.c_str(), &status) != 0 || S_ISREG(status.st_mode));
}

// Whatever stands at the draft's name is in the way: writes would go through a link into the file
// it names, a FIFO would block the save for ever, and a draft that a power cut left is stale.
// unlink() removes a link itself, never its target, and leaves a folder alone. The draft is then
// made new, so nothing planted in between is ever written through.
std::FILE* createDraft(const std::string& draftName)
{
  unlink(draftName.c_str());
  const int file =
      open(draftName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0)
    return nullptr;
  std::FILE* stream = fdopen(file, "wb");
  if (!stream) {
    close(file);
    unlink(draftName.c_str());
  }
  return stream;
}

// EINVAL: this file system has no way to sync, which is no reason to refuse the save.
bool synced(int file)
{
  return fsync(file) == 0 || errno == EINVAL;
}

bool flushToMedium(std::FILE* file)
{
  return !std::ferror(file) && std::fflush(file) == 0 && synced(fileno(file));
}

// A rename lives in the folder, and only the folder's sync makes it outlast a power cut.
bool syncFolderOf(const std::string& fileName)
{
  const std::size_t slash = fileName.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
  const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (file < 0)
    return false;
  const bool done = synced(file);
  close(file);
  return done;
}

} // namespace

DraftFile::DraftFile(const std::string& fileName)
    : myFileName(fileName), myDraftName(fileName + ".tmp")
{
  if (isReplaceable(fileName))
    myStream = createDraft(myDraftName);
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
  if (myDraftName.empty())
    return true;
  if (std::rename(myDraftName.c_str(), myFileName.c_str()) != 0)
    return false;
  myDraftName.clear();
  return syncFolderOf(myFileName);
}

bool replaceFile(const std::string& fileName, std::string_view contents)
{
  DraftFile draft(fileName);
  if (draft.stream() && !contents.empty())
    std::fwrite(contents.data(), 1, contents.size(), draft.stream());
  return draft.commit();
}
