// The handheld. This file writes to physical memory, and is built for no other machine.

#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/soundcard.h>
#include <unistd.h>

#include "frontend/buttons.hxx"
#include "frontend/platform_sdl.hxx"

namespace {

struct register_block
{
  off_t address;
  std::size_t size;
  void* mapping = MAP_FAILED;
};

int memory_device = -1;
register_block clock_block = {0x10000000, 0x80};
register_block memory_controller = {0x13010000, 0x90};

bool map(register_block& block)
{
  block.mapping =
      mmap(nullptr, block.size, PROT_READ | PROT_WRITE, MAP_SHARED, memory_device, block.address);
  return block.mapping != MAP_FAILED;
}

void unmap(register_block& block)
{
  if (block.mapping != MAP_FAILED)
    munmap(block.mapping, block.size);
  block.mapping = MAP_FAILED;
}

template <typename Word>
void write_register(const register_block& block, uInt32 offset, Word value)
{
  static_cast<volatile Word*>(block.mapping)[offset / sizeof(Word)] = value;
}

// On the frame-buffer console a key's scancode is its Linux key code.
uInt32 button_of(const SDL_keysym& key)
{
  switch (key.scancode) {
  case 103: return BUTTON_UP;
  case 106: return BUTTON_RIGHT;
  case 108: return BUTTON_DOWN;
  case 105: return BUTTON_LEFT;
  case 57: return BUTTON_X;        // space
  case 29: return BUTTON_A;        // left control
  case 56: return BUTTON_B;        // left alt
  case 42: return BUTTON_Y;        // left shift
  case 1: return BUTTON_SELECT;    // escape
  case 28: return BUTTON_START;    // enter
  case 15: return BUTTON_LTRIGGER; // tab
  case 14: return BUTTON_RTRIGGER; // backspace
  default: return 0;
  }
}

} // namespace

// SDL's frame-buffer driver would otherwise refuse to start without a mouse.
void platform_prepare()
{
  setenv("SDL_NOMOUSE", "1", 0);
}

platform_event platform_poll()
{
  SDL_Event event;
  return SDL_PollEvent(&event) ? platform_translate(event, button_of) : platform_event{};
}

// The kernel's sleeps are too coarse for pacing frames.
void platform_idle() {}

int platform_write_mixer(int levels)
{
  const int device = open("/dev/mixer", O_WRONLY);
  if (device < 0)
    return -1;
  const bool written = ioctl(device, SOUND_MIXER_WRITE_VOLUME, &levels) >= 0;
  const int closed = close(device);
  return written ? closed : -1;
}

bool platform_map_registers()
{
  memory_device = open("/dev/mem", O_RDWR);
  return memory_device >= 0 && map(clock_block) && map(memory_controller);
}

void platform_write_clock_block(uInt32 offset, uInt32 value)
{
  write_register(clock_block, offset, value);
}

void platform_write_memory_controller(uInt32 offset, uInt16 value)
{
  write_register(memory_controller, offset, value);
}

void platform_shut_down()
{
  unmap(clock_block);
  unmap(memory_controller);
  if (memory_device >= 0)
    close(memory_device);
  memory_device = -1;
  sync();
}
