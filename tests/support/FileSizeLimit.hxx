#pragma once

#include <csignal>
#include <sys/resource.h>

// Makes writes fail beyond a file size, as they do on a full card.
class FileSizeLimit
{
public:
  explicit FileSizeLimit(rlim_t bytes) : myHandler(std::signal(SIGXFSZ, SIG_IGN))
  {
    getrlimit(RLIMIT_FSIZE, &myOriginal);
    const rlimit limit{bytes, myOriginal.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ~FileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &myOriginal);
    std::signal(SIGXFSZ, myHandler);
  }

private:
  void (*myHandler)(int);
  rlimit myOriginal;
};
