/*
 * Hands the whole run to program_run and returns its result as the exit status.
 */
#include "frontend/program.hxx"

int main()
{
  return program_run();
}
