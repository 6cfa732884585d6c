/*
 * Drives a bus of 13 address bits and 64-byte pages and checks where each access ends up. Devices
 * are attached first, a later one taking over its pages; then peeks and pokes run, and the access
 * lists of the devices show which addresses reached them.
 */
#include <gtest/gtest.h>

#include "emucore/System.hxx"
#include "harness/MemoryDevice.hxx"
#include "harness/StreamCapture.hxx"

namespace {

TEST(System, UnmappedAccessesAreReportedAndLeaveTheErrorStreamDecimal)
{
  System bus(13, 6);
  StreamCapture errors(std::cerr);

  EXPECT_EQ(bus.peek(0x1A34), 0);
  bus.poke(0x0080, 'A');
  std::cerr << 16;

  EXPECT_EQ(errors.text(), "NullDevice: peek(1a34)\nNullDevice: poke(80,A)\n16");
}

TEST(System, LastInstalledDeviceAnswersItsPagesAndSeesTheFullAddress)
{
  System bus(13, 6);
  auto& whole = attachNew<MemoryDevice>(bus, 0x2000);
  auto& lowerHalf = attachNew<MemoryDevice>(bus, 0x1000);
  whole.bytes[0x1000] = 0x5A;

  // Only 13 bits choose the page: 0xF000 falls on 0x1000, which the second device leaves to the
  // first, and 0xEFFF on 0x0FFF.
  EXPECT_EQ(bus.peek(0xF000), 0x5A);
  EXPECT_EQ(bus.busValue(), 0x5A);
  bus.poke(0xEFFF, 0x33);
  EXPECT_EQ(bus.busValue(), 0x33);

  ASSERT_EQ(whole.accesses.size(), 1u);
  EXPECT_EQ(whole.accesses[0].address, 0xF000);
  ASSERT_EQ(lowerHalf.accesses.size(), 1u);
  EXPECT_EQ(lowerHalf.accesses[0].address, 0xEFFF);
}

TEST(System, DirectAccessReachesOnlyTheBytesThatReadsSee)
{
  System bus(13, 6);
  auto& device = attachNew<MemoryDevice>(bus, 0x2000);
  uInt8 readable[64] = {};
  uInt8 writable[64] = {};
  bus.setPageAccess(1, {readable, writable, &device});

  bus.poke(0x45, 0x11);
  // Address 0x45 is byte 5 of page 1. The direct poke changes the readable array, not the writable
  // one, and leaves the bus value alone.
  EXPECT_TRUE(bus.pokeDirect(0x45, 0x22));
  uInt8 value = 0;
  EXPECT_TRUE(bus.peekDirect(0x45, value));
  EXPECT_EQ(writable[5], 0x11);
  EXPECT_EQ(value, 0x22);
  EXPECT_EQ(bus.busValue(), 0x11);

  // 0x2045 lies beyond 13 bits and page 0 has no direct memory; an ordinary peek still mirrors
  // 0x2045 to 0x45.
  for (uInt16 refused : {0x2045, 0x0005}) {
    EXPECT_FALSE(bus.pokeDirect(refused, 0x33));
    EXPECT_FALSE(bus.peekDirect(refused, value));
  }
  EXPECT_EQ(value, 0x22);
  EXPECT_EQ(bus.peek(0x2045), 0x22);
  EXPECT_TRUE(device.accesses.empty());
}

TEST(System, DevicesRebaseBeforeTheCountRestarts)
{
  System bus(13, 6);
  auto& device = attachNew<MemoryDevice>(bus, 0x2000);
  bus.addCycles(1234);
  bus.reset();
  EXPECT_EQ(device.cyclesAtRebase, 1234u);
  EXPECT_EQ(bus.cycleCount(), 0u);
}

TEST(SystemDeathTest, BrokenInvariantsAbortNamingThePlace)
{
  System bus(13, 6);
  for (int i = 0; i < 100; ++i)
    attachNew<NullDevice>(bus);

  EXPECT_DEATH(attachNew<NullDevice>(bus),
               "emucore/System.cxx:[0-9]+: .*System::attach.*myNumberOfDevices < 100");
  EXPECT_DEATH(bus.setPageAccess(0, {nullptr, nullptr, nullptr}), "access.device != 0");
  // 2^13 bytes in pages of 2^6 make 128 pages, so 128 is the first invalid number.
  EXPECT_DEATH(bus.getPageAccess(128), "page < myNumberOfPages");
  EXPECT_DEATH(System(17, 6), "n <= 16");
}

} // namespace
