/*
 * Drives the program as a player would: it sends button events, lets time pass and reads the shown
 * pixels to learn what happened. Menu steps build on one another, from choose through highlight
 * down to tapWith, which first waits until the program listens. Waits for a condition are bounded;
 * running out of patience throws, except in sees, which answers false.
 */
#include "harness/Player.hxx"

#include <stdexcept>
#include <utility>

#include "frontend/png_file.hxx"
#include "frontend/vkeyboard_chars.hxx"
#include "harness/ScreenReader.hxx"

namespace {

constexpr uInt32 pressMs = 50;
constexpr uInt32 pauseMs = 110; // with the press, longer than the repeat delay

// The layer that typeCode takes to be showing: 0 for sets 0 and 1, 1 for sets 2 and 3. A script
// that taps L itself puts this out of step.
int keyboardLayer = 0;

// At the lowest speed limit the program reads only one button a second.
template <typename Condition>
bool waitUntil(Condition condition, uInt32 stepMs, uInt32 patienceMs = 60000)
{
  // The condition is tested before each step and not after the last: sees, with 250 and 5000,
  // looks at most 20 times, from 0 to 4750 ms.
  for (uInt32 waited = 0; waited < patienceMs; waited += stepMs) {
    if (condition())
      return true;
    Player::wait(stepMs);
  }
  return false;
}

void sendEach(platform_event::kind_type kind, uInt32 buttons)
{
  for (uInt32 button = 1; button <= buttons; button <<= 1) {
    if (buttons & button)
      ScriptedPlatform::send({kind, button});
  }
}

void awaitReading()
{
  if (!waitUntil([] { return !ScriptedPlatform::hasUnreadEvents(); }, 10))
    throw std::runtime_error("the program reads no buttons");
}

void typeCode(int code)
{
  constexpr uInt32 columns[] = {BUTTON_LEFT, 0, BUTTON_RIGHT};
  constexpr uInt32 rows[] = {BUTTON_UP, 0, BUTTON_DOWN};
  constexpr uInt32 faces[] = {BUTTON_X, BUTTON_Y, BUTTON_B, BUTTON_A};

  // The first match in table order wins, so a space comes from set 0. For '5', key 91 gives set 2,
  // cell 4 and face 3: layer 1, no direction, button A.
  for (int key = 0; key < 4 * 9 * 4; ++key) {
    const int set = key / 36, cell = key / 4 % 9, face = key % 4;
    if (vkeyboard_chars[set][cell][face] != code)
      continue;
    if (std::exchange(keyboardLayer, set / 2) != set / 2)
      Player::tap(BUTTON_LTRIGGER);
    return Player::tapWith(columns[cell % 3] | rows[cell / 3] | (set % 2 ? BUTTON_RTRIGGER : 0),
                           faces[face]);
  }
  throw std::runtime_error("no key types " + std::to_string(code));
}

} // namespace

void Player::hold(uInt32 buttons)
{
  sendEach(platform_event::button_down, buttons);
  awaitReading();
}

void Player::release(uInt32 buttons)
{
  sendEach(platform_event::button_up, buttons);
  awaitReading();
}

void Player::tap(uInt32 button, int times)
{
  while (times-- > 0)
    tapWith(0, button);
}

void Player::tapWith(uInt32 heldButtons, uInt32 button)
{
  settle();
  hold(heldButtons);
  hold(button);
  wait(pressMs);
  // This button goes up first, while direction and shift are still held, so its cell cannot change
  // under it.
  sendEach(platform_event::button_up, button);
  sendEach(platform_event::button_up, heldButtons);
  wait(pauseMs);
}

void Player::settle()
{
  if (!waitUntil(ScriptedPlatform::isListening, 20))
    throw std::runtime_error("the program does not listen");
}

void Player::highlight(const std::string& item)
{
  // Only text in the highlight colour counts, and each look waits for messages to end. It gives up
  // after 40 moves.
  for (int moves = 0; settle(), !find(item, colour_highlight); ++moves) {
    if (moves == 40)
      throw std::runtime_error("there is no item \"" + item + "\"");
    tap(BUTTON_DOWN);
  }
}

void Player::choose(const std::string& item)
{
  highlight(item);
  tap(BUTTON_A);
}

void Player::loadRom(const std::string& file)
{
  choose("Load Rom");
  tap(BUTTON_LEFT, 2); // towards the top of the list
  choose(file);
}

void Player::type(const std::string& text)
{
  for (const char code : text)
    typeCode(code);
}

std::optional<point> Player::find(const std::string& text, std::optional<rgb> colour)
{
  return findText(ScriptedPlatform::shownPixels(), text, colour);
}

bool Player::sees(const std::string& text, std::optional<rgb> colour)
{
  return waitUntil([&] { return find(text, colour).has_value(); }, 250, 5000);
}

uInt16 Player::pixelAt(int x, int y)
{
  return ScriptedPlatform::shownPixels()[y * screen_width + x];
}

void Player::savePicture(const std::string& path)
{
  const surface_handle copy(surface_create(screen_width, screen_height));
  const std::vector<uInt16>& pixels = ScriptedPlatform::shownPixels();
  // One copy fills all the rows, which relies on the surface having no padding between them.
  std::copy(pixels.begin(), pixels.end(), surface_row(copy.get(), 0));
  if (!png_save(copy.get(), path.c_str()))
    throw std::runtime_error("cannot write " + path);
}
