#pragma once

// The handheld's processor clock, and the memory refresh that depends on it.

#include "common/Types.hxx"

constexpr int clock_lowest_mhz = 216;
constexpr int clock_power_on_mhz = 336;
constexpr int clock_highest_mhz = 432;

// Where the registers cannot be had, the clock is only noted and never written.
void clock_map_registers();

// Puts the power-on clock back and releases the registers.
void clock_unmap_registers();

// Ignores a clock that the chip cannot run at.
void clock_request_mhz(int mhz);

void clock_set_mhz(int mhz);
int clock_get_mhz();
void clock_program(uInt32 hz);
