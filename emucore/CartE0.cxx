/*
 * Keeps a slice number for each of the window's four segments and looks up ROM bytes through that
 * table. Accesses to the last page reach touch, which passes a hot spot on to mapSegment; reset
 * and restoring a state use mapSegment too.
 */
#include "emucore/CartE0.hxx"

#include "emucore/StateRecord.hxx"
#include "emucore/System.hxx"

namespace {

constexpr uInt16 firstHotSpot = 0x1FE0;
constexpr int switchedSegments = 3;

} // namespace

void CartridgeE0::reset()
{
  for (int segment = 0; segment < switchedSegments; ++segment)
    mapSegment(segment, 4 + segment);
}

void CartridgeE0::install(System& system)
{
  mySystem = &system;
  const uInt16 mask = system.pageOffsetMask();
  ALWAYS_ASSERT(((0x1000 & mask) == 0) && ((0x1400 & mask) == 0) && ((0x1800 & mask) == 0) &&
                ((0x1C00 & mask) == 0));

  mapReads(0x1C00, pageStart(firstHotSpot), &romByte(0x1C00));
  mapToDevice(pageStart(firstHotSpot), 0x2000);
  reset();
}

uInt8 CartridgeE0::peek(uInt16 address)
{
  touch(address);
  return romByte(address);
}

bool CartridgeE0::patch(uInt16 address, uInt8 value)
{
  romByte(address) = value;
  return true;
}

void CartridgeE0::listState(StateRecord& record)
{
  record.constant(mySegmentSlice.size());
  for (int segment = 0; segment < switchedSegments; ++segment) {
    const uInt16 slice = record.field(mySegmentSlice[segment], 0, 7);
    if (record.isRestoring())
      mapSegment(segment, slice);
  }
  record.constant(mySegmentSlice.back());
}

void CartridgeE0::touch(uInt16 address)
{
  // Address 0x1FEB is 11 past the first hot spot, so segment 1 gets slice 3. Addresses outside the
  // 24 hot spots, below them included, give 3 or more and change nothing.
  const int segment = ((address - firstHotSpot) & 0x0FFF) / 8;
  if (segment < switchedSegments && !myBankingFrozen)
    mapSegment(segment, address & 7);
}

void CartridgeE0::mapSegment(int segment, uInt16 slice)
{
  // Must be stored before the mapping, as romByte finds the slice through it.
  mySegmentSlice[segment] = slice;
  const uInt16 first = 0x1000 + segment * 1024;
  mapReads(first, first + 1024, &romByte(first));
}

uInt8& CartridgeE0::romByte(uInt16 address)
{
  return myRomImage[mySegmentSlice[address >> 10 & 3] * 1024 + (address & 0x03FF)];
}
