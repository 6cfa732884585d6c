#pragma once

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/TempFolder.hxx"

// A temporary copy of what is installed for a new player.
class FreshHome : public TempFolder
{
public:
  FreshHome()
  {
    std::filesystem::copy(FRESH_HOME, path(""), std::filesystem::copy_options::recursive);
  }

  // Calls `program` in this folder and in a process of its own: the front end starts only once in a
  // process, and ends it. Answers the exit status, or -1 for a crash.
  int run(const std::function<void()>& program) const
  {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      std::filesystem::current_path(path(""));
      program();
      std::_Exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};
