// The tables in which the TIA looks up what a pixel shows.

#include <algorithm>
#include <vector>

#include "emucore/TIA.hxx"

namespace {

// What the eight NUSIZ modes make of a player and its missile.
struct CopyMode
{
  // Pixels from the object's position to each copy's start. A player and its missile share these,
  // so mode 3 puts copies of both at 0, 16 and 32.
  std::vector<int> offsets;
  // Pixels per graphics bit. Missiles ignore it and take their width from other bits of NUSIZ.
  int playerScale;
};

// The mode is not range-checked, so callers mask NUSIZ with 7 first.
const CopyMode& copyMode(int mode)
{
  static const CopyMode modes[8] = {
      {{0}, 1},     {{0, 16}, 1}, {{0, 32}, 1},     {{0, 16, 32}, 1},
      {{0, 64}, 1}, {{0}, 2},     {{0, 32, 64}, 1}, {{0}, 4},
  };
  return modes[mode];
}

// Writes the run into both halves of the row. With the object at 150, pixel 155 reads element 165
// and pixel 2 reads element 12, so a copy carries on past the right edge. The run must end within
// the first half.
template <typename Row>
void fillMask(Row& row, int distance, int width, uInt8 value)
{
  std::fill_n(&row[distance], width, value);
  std::fill_n(&row[distance + row.size() / 2], width, value);
}

} // namespace

// These start zeroed, and the builders rely on it: they store only what is set.
TIA::MaskRow TIA::ballMasks[4];
TIA::MaskRow TIA::missileMasks[8][4];
TIA::MaskRow TIA::playerMasks[2][8];
uInt32 TIA::playfieldMasks[2][pixelsPerLine];
const TIA::MaskRow TIA::emptyMask = {};
uInt16 TIA::collisionBits[64];
uInt8 TIA::bitReverse[256];
TIA::ResetTiming TIA::positionResetWhen[8][pixelsPerLine];

// No builder reads another's table, so their order is free.
void TIA::buildTables()
{
  buildBallMasks();
  buildMissileMasks();
  buildPlayerMasks();
  buildPlayfieldMasks();
  buildCollisionTable();
  buildReflectTable();
  computePlayerPositionResetWhenTable();
}

void TIA::buildBallMasks()
{
  for (int width = 0; width < 4; ++width)
    fillMask(ballMasks[width], 0, 1 << width, 1);
}

void TIA::buildMissileMasks()
{
  for (int mode = 0; mode < 8; ++mode) {
    for (int width = 0; width < 4; ++width) {
      for (int offset : copyMode(mode).offsets)
        fillMask(missileMasks[mode][width], offset, 1 << width, 1);
    }
  }
}

// A player's mask holds the graphics bit that each pixel shows.
void TIA::buildPlayerMasks()
{
  for (int mode = 0; mode < 8; ++mode) {
    const int scale = copyMode(mode).playerScale;
    const int lag = scale > 1 ? 1 : 0; // a stretched player starts one pixel late
    for (int offset : copyMode(mode).offsets) {
      for (int bit = 0; bit < 8; ++bit) {
        const int distance = offset + lag + bit * scale;
        fillMask(playerMasks[0][mode], distance, scale, 0x80 >> bit);
        // In a mode with a single copy this leaves the row empty, so the player vanishes until the
        // next line selects the full mask.
        if (offset != 0)
          fillMask(playerMasks[1][mode], distance, scale, 0x80 >> bit);
      }
    }
  }
}

void TIA::buildPlayfieldMasks()
{
  constexpr int halfLine = pixelsPerLine / 2;
  for (int x = 0; x < halfLine; ++x) {
    const int group = x / 4;
    const bool inPF1 = group >= 4 && group < 12; // the one register shown high bit first
    // Group 4 takes bit 11 and group 11 takes bit 4.
    const uInt32 mask = 1 << (inPF1 ? 15 - group : group);
    playfieldMasks[0][x] = playfieldMasks[0][halfLine + x] = mask;
    playfieldMasks[1][x] = playfieldMasks[1][pixelsPerLine - 1 - x] = mask;
  }
}

void TIA::buildCollisionTable()
{
  // In the order of the latches' bits.
  const int pairs[] = {M0Bit | P1Bit, M0Bit | P0Bit, M1Bit | P0Bit, M1Bit | P1Bit, P0Bit | PFBit,
                       P0Bit | BLBit, P1Bit | PFBit, P1Bit | BLBit, M0Bit | PFBit, M0Bit | BLBit,
                       M1Bit | PFBit, M1Bit | BLBit, BLBit | PFBit, P0Bit | P1Bit, M0Bit | M1Bit};
  for (int objects = 0; objects < 64; ++objects) {
    // M0, P1 and PF together set latches 0, 6 and 8, giving 0x141.
    for (int latch = 0; latch < 15; ++latch)
      collisionBits[objects] |= ((objects & pairs[latch]) == pairs[latch]) << latch;
  }
}

void TIA::buildReflectTable()
{
  // Builds on the entry for byte >> 1, already filled: 6 takes 0xC0 from entry 3 and becomes 0x60.
  for (int byte = 1; byte < 256; ++byte)
    bitReverse[byte] = bitReverse[byte >> 1] >> 1 | (byte & 1) << 7;
}

void TIA::computePlayerPositionResetWhenTable()
{
  constexpr int leadIn = 4;
  for (int mode = 0; mode < 8; ++mode) {
    auto& row = positionResetWhen[mode];
    for (int offset : copyMode(mode).offsets) {
      // Distances left unfilled stay BetweenCopies, which is zero.
      std::fill_n(row + offset, leadIn, JustBeforeCopy);
      std::fill_n(row + offset + leadIn, 8 * copyMode(mode).playerScale, DuringCopy);
    }
    // A partial overlap between copies would break these multiples.
    ALWAYS_ASSERT(std::count(row, row + pixelsPerLine, JustBeforeCopy) % 4 == 0);
    ALWAYS_ASSERT(std::count(row, row + pixelsPerLine, DuringCopy) % 8 == 0);
  }
}

// The order of the tests is the order of precedence, so priority also overrides score colouring.
TIA::Colour TIA::colourAt(bool rightHalf, uInt8 pixelBits)
{
  if ((pixelBits & PriorityBit) && (pixelBits & (PFBit | BLBit)))
    return PlayfieldColour;
  if (pixelBits & (P0Bit | M0Bit))
    return Player0Colour;
  if (pixelBits & (P1Bit | M1Bit))
    return Player1Colour;
  // The ball alone keeps the playfield colour here.
  if ((pixelBits & PFBit) && (pixelBits & ScoreBit))
    return rightHalf ? Player1Colour : Player0Colour;
  return (pixelBits & (PFBit | BLBit)) ? PlayfieldColour : BackgroundColour;
}
