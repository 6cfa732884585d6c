/*
 * Runs the program and a script on two threads that pass one turn back and forth, so that the
 * state they share needs no lock of its own. The program's waits move the virtual clock and lend
 * the turn to the script whenever its waking time falls within the span. The script's wait() sets
 * that time and hands the turn back. Events travel from send() through a queue to platform_poll(),
 * and each flip copies the pixels for the script to look at.
 */
#include "harness/ScriptedPlatform.hxx"

#include <SDL.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "emucore/Random.hxx"
#include "frontend/program.hxx"
#include "frontend/text_helpers.hxx"

namespace {

constexpr uInt32 messageMs = 1000;

// Without the speed limiter the program never waits, so reading must take time too.
constexpr int mostReadsWithoutTime = 4;
constexpr uInt32 unlimitedReadsMs = 50;

struct Turns
{
  std::mutex mutex;
  std::condition_variable changed;
  bool scriptHasTurn = false;
};

// Never destroyed: the program may end while the script waits for its turn.
Turns& turns = *new Turns;

uInt64 now = 0;
uInt64 scriptWakesAt = 0;
bool programHasWaited = false; // until then it is showing the splash picture
bool scriptEnded = false;
bool listening = false;
int readsWithoutTime = 0;
std::deque<platform_event> events;
std::vector<uInt16> shown(screen_width* screen_height);

void giveTurn(bool toScript)
{
  const std::lock_guard lock(turns.mutex);
  turns.scriptHasTurn = toScript;
  turns.changed.notify_one();
}

void awaitTurn(bool ofScript)
{
  std::unique_lock lock(turns.mutex);
  // The condition also covers a turn that was given before this wait began, and wake-ups without
  // cause.
  turns.changed.wait(lock, [&] { return turns.scriptHasTurn == ofScript; });
}

// Once SDL is down the program is on its way out, and the script has nothing more to see.
void passTime(uInt32 milliseconds)
{
  programHasWaited = true;
  const uInt64 end = now + milliseconds;
  // One span may wake the script several times. With now at 100, a waking time of 130 and a delay
  // of 100, it runs at 130; if it then waits 50 it runs again at 180, and after another 50 its
  // time of 230 lies beyond the end, so the clock goes to 200.
  while (!scriptEnded && scriptWakesAt <= end && SDL_WasInit(SDL_INIT_VIDEO)) {
    // Keeps the clock from going back when the waking time passed while SDL was not up.
    now = std::max(now, scriptWakesAt);
    giveTurn(true);
    awaitTurn(false);
  }
  now = end;
  readsWithoutTime = 0;
}

void runScript(const std::function<void()>& script)
{
  awaitTurn(true);
  try {
    script();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "The script failed: %s\n", error.what());
    // The program's thread is stopped in mid-call here, so the process ends without destructors or
    // exit handlers.
    std::_Exit(2);
  }
  // Must be set before the turn goes back, or passTime() would wait for a thread that has ended.
  scriptEnded = true;
  events.push_back({platform_event::quit});
  giveTurn(false);
}

void noteWrite(const std::string& target, uInt32 value)
{
  ScriptedPlatform::deviceWrites.push_back(target + " " + text_hex(value, 1));
}

} // namespace

std::vector<std::string> ScriptedPlatform::deviceWrites;

void ScriptedPlatform::run(const std::function<void()>& script)
{
  Random::seed(1);
  // The reference stays good because run() never returns.
  std::thread(runScript, std::cref(script)).detach();
  std::exit(program_run());
}

bool ScriptedPlatform::scriptIsOver()
{
  return scriptEnded;
}

void ScriptedPlatform::wait(uInt32 milliseconds)
{
  scriptWakesAt = now + milliseconds;
  giveTurn(false);
  awaitTurn(true);
}

void ScriptedPlatform::send(platform_event event)
{
  events.push_back(event);
  listening = false;
}

bool ScriptedPlatform::hasUnreadEvents()
{
  return !events.empty();
}

bool ScriptedPlatform::isListening()
{
  return listening;
}

const std::vector<uInt16>& ScriptedPlatform::shownPixels()
{
  return shown;
}

void platform_prepare()
{
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

platform_event platform_poll()
{
  if (events.empty()) {
    listening = true;
    // Four empty reads since the clock last moved are free; the fifth passes 50 ms, and passTime()
    // starts the count again.
    if (programHasWaited && ++readsWithoutTime > mostReadsWithoutTime)
      passTime(unlimitedReadsMs);
    return {};
  }
  const platform_event event = events.front();
  events.pop_front();
  return event;
}

void platform_flip(SDL_Surface* screen)
{
  // Needs a 16-bit surface of the full screen size, without padding between its rows.
  std::copy_n(static_cast<const uInt16*>(screen->pixels), shown.size(), shown.begin());
}

uInt32 platform_ticks()
{
  return now;
}

void platform_delay(uInt32 milliseconds)
{
  if (milliseconds >= messageMs)
    listening = false;
  passTime(milliseconds);
}

void platform_idle()
{
  passTime(1);
}

int platform_write_mixer(int levels)
{
  noteWrite("mixer", levels);
  return 0;
}

bool platform_map_registers()
{
  return true;
}

void platform_write_clock_block(uInt32 offset, uInt32 value)
{
  noteWrite("clock " + text_hex(offset, 2), value);
}

void platform_write_memory_controller(uInt32 offset, uInt16 value)
{
  noteWrite("memory " + text_hex(offset, 2), value);
}

void platform_shut_down() {}
