/*
 * Notes the wanted processor clock and, once the registers are mapped, writes the matching
 * dividers and memory refresh. Map before setting a clock: one that was only noted is not written
 * when it is set again, as clock_set_mhz() skips an unchanged value.
 */
#include "frontend/cpu_clock.hxx"

#include <algorithm>

#include "frontend/platform.hxx"

namespace {

// In the clock block.
constexpr uInt32 clock_control = 0x00;
constexpr uInt32 pll_control = 0x10;
constexpr uInt32 divider_to_48mhz = 0x6C;

// In the memory controller.
constexpr uInt32 refresh_counter = 0x88;
constexpr uInt32 refresh_constant = 0x8C;

constexpr uInt32 refresh_period_ns = 15625;

int clock_mhz = clock_power_on_mhz;
bool registers_mapped = false;

bool is_supported(int mhz)
{
  return mhz >= clock_lowest_mhz && mhz <= clock_highest_mhz;
}

} // namespace

void clock_map_registers()
{
  registers_mapped = platform_map_registers();
}

void clock_unmap_registers()
{
  // This must come while registers_mapped is still true, or clock_program() would write nothing.
  clock_set_mhz(clock_power_on_mhz);
  registers_mapped = false;
  platform_shut_down();
}

void clock_request_mhz(int mhz)
{
  if (is_supported(mhz))
    clock_set_mhz(mhz);
}

void clock_set_mhz(int mhz)
{
  if (mhz == clock_mhz)
    return;
  clock_mhz = mhz;
  if (is_supported(mhz))
    clock_program(mhz * 1000000);
}

int clock_get_mhz()
{
  return clock_mhz;
}

void clock_program(uInt32 hz)
{
  if (!registers_mapped)
    return;
  platform_write_clock_block(divider_to_48mhz, hz / 2 / 48000000 - 1);
  platform_write_clock_block(clock_control, 0x40022220);
  platform_write_clock_block(pll_control, (hz / 6000000 - 2) << 23 | 0x120);

  // The refresh timer counts every 64th cycle.
  const uInt32 cycle_ns = 1000000000 / hz;
  // At 336 MHz cycle_ns is 2 in whole numbers, so 15625 / 2 / 64 + 1 gives 123; at 216 MHz it is
  // 4, which gives 62.
  const uInt32 refresh = std::min<uInt32>(refresh_period_ns / cycle_ns / 64 + 1, 255);
  platform_write_memory_controller(refresh_constant, refresh);
  platform_write_memory_controller(refresh_counter, refresh);
}
