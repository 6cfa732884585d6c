/*
 * Draws the machine's picture and the interface shapes into the front end's 16-bit surface.
 * drawMachineFrame() centres the picture, convertFrame() chooses how to mix it with the frame
 * before, and convertRows() crops it and writes the pixels. Lines and bitmaps all end in
 * fillBox(), which applies the zoom and looks up the colour. Until attachScreen() has found a
 * surface, drawing does nothing and colours map to 0.
 */
#include "host/FrameBufferSoft.hxx"

#include <algorithm>
#include <iostream>

#include "common/Assert.hxx"
#include "emucore/Console.hxx"
#include "emucore/MediaSrc.hxx"
#include "emucore/OSystem.hxx"
#include "host/EventHandler.hxx"
#include "host/FrontEnd.hxx"

namespace {

constexpr std::size_t firstRectCapacity = 512;

// Two equal screen pixels, written with one store.
using PixelPair [[gnu::may_alias]] = uInt32;

uInt32 shownRows(const MediaSource& source)
{
  return std::min<uInt32>(source.height(), screen_height);
}

// `pairFor` makes the screen pixels from a pixel's palette index now and in the frame before.
template <typename PairFor>
void convertRows(const MediaSource& source, uInt32 pitch, uInt16* destination, PairFor pairFor)
{
  const uInt32 width = source.width();
  const uInt32 rows = shownRows(source);
  // Equal parts go from the top and the bottom: of 250 rows on a 240-row screen, the first five
  // and the last five are left out.
  const uInt32 cropped = (source.height() - rows) / 2 * width;
  const uInt8* current = source.framePixels() + cropped;
  // Without a frame before, the current one stands in for it, so pairFor can read both.
  const uInt8* prior = source.priorFramePixels() ? source.priorFramePixels() + cropped : current;

  for (uInt32 row = 0; row < rows; ++row, current += width, prior += width) {
    // The pitch counts 16-bit pixels but each store covers two, so out[x] fills pixels 2x and 2x +
    // 1 of the row.
    auto* out = reinterpret_cast<PixelPair*>(destination + row * pitch);
#pragma GCC unroll 8
    for (uInt32 x = 0; x < width; ++x)
      out[x] = pairFor(current[x], prior[x]);
  }
}

// Each channel's mean, rounded down. The mask keeps a channel's low bit out of its neighbour.
uInt32 averageOf(uInt32 a, uInt32 b)
{
  // The shared bits plus half the differing ones give the mean without overflow. For channel
  // values 5 and 8 nothing is shared, and the difference 13 loses its low bit and halves to 6.
  return (a & b) + (((a ^ b) & 0xF7DEF7DE) >> 1);
}

} // namespace

bool FrameBufferSoft::startVideo()
{
  try {
    for (auto* list : {&myRectListA, &myRectListB}) {
      list->clear();
      list->reserve(firstRectCapacity);
    }
  } catch (const std::bad_alloc&) {
    std::cerr << "ERROR: Unable to get memory for SDL rects" << std::endl;
    return false;
  }
  return attachScreen();
}

bool FrameBufferSoft::attachScreen()
{
  myOutputRect = {0, 0, Uint16(myZoom * myBaseSize.w), Uint16(myZoom * myBaseSize.h)};
  myPictureRect = {0, 0, myHostScreenSize.w, myHostScreenSize.w};
  // The surface is fetched afresh at each attach and belongs to the front end, so it is not freed
  // here.
  myTargetSurface = screen_surface;
  myVideoFlags = 1;
  if (!myTargetSurface)
    return false;

  switch (myTargetSurface->format->BitsPerPixel) {
  case 16: myRowPixels = myTargetSurface->pitch / 2; break;
  case 24: myRowPixels = myTargetSurface->pitch; break;
  case 32: myRowPixels = myTargetSurface->pitch / 4; break;
  }
  myHost->myEvents->requestRedraw();
  return true;
}

void FrameBufferSoft::drawMachineFrame()
{
  if (const MediaSource* source = drawableSource()) {
    // The picture is twice as wide on the screen, so half the free space is 200 less its own
    // width: 160 pixels start at column 40.
    const int x = (screen_width / 2 - source->width()) & ~1; // even, for the 32-bit stores
    const int y = (screen_height - shownRows(*source)) / 2;
    convertFrame(screen_pitch(), screen_pixel_at(x, y));
  }
}

void FrameBufferSoft::convertFrame(uInt32 pitch, uInt16* destination)
{
  const MediaSource* source = drawableSource();
  if (!source)
    return;
  // An even pitch keeps every row on the 32-bit boundary that the first one starts on.
  ALWAYS_ASSERT(pitch % 2 == 0 && reinterpret_cast<uintptr_t>(destination) % 4 == 0);

  const uInt32* pairs = myPixelPairs.data();
  const auto* blends = myBlendTable;
  const auto convert = [&](auto pairFor) { convertRows(*source, pitch, destination, pairFor); };

  // With no frame before there is nothing to mix, whatever the chosen mode.
  switch (source->priorFramePixels() ? frontend_play.atari_flicker_mode : FLICKER_NONE) {
  case FLICKER_NONE: return convert([=](uInt8 now, uInt8) { return pairs[now]; });
  case FLICKER_AVERAGE:
    return convert([=](uInt8 now, uInt8 before) { return averageOf(pairs[now], pairs[before]); });
  case FLICKER_PHOSPHOR:
    return convert([=](uInt8 now, uInt8 before) { return blends[now][before] * 0x10001u; });
  // FLICKER_SIMPLE and unknown values come here. Index 0 lets the frame before show through: now 0
  // and before 14 gives 14, but now 5 gives 5. What is drawn only every other frame thus stays
  // visible.
  default: return convert([=](uInt8 now, uInt8 before) { return pairs[now ? now : before]; });
  }
}

void FrameBufferSoft::copyRowRGB(int row, uInt8* out)
{
  SDL_Surface* surface = myTargetSurface;
  // A row outside the surface leaves the output untouched; otherwise it needs room for three bytes
  // per surface pixel.
  if (!surface || row < 0 || row >= surface->h)
    return;

  SDL_LockSurface(surface);
  const uInt8* bytes = static_cast<uInt8*>(surface->pixels) + row * surface->pitch;
  for (int x = 0; x < surface->w; ++x, out += 3) {
    uInt32 pixel = 0;
    for (int i = 0; i < surface->format->BytesPerPixel; ++i)
      pixel |= uInt32(*bytes++) << 8 * i;
    SDL_GetRGB(pixel, surface->format, &out[0], &out[1], &out[2]);
  }
  SDL_UnlockSurface(surface);
}

uInt32 FrameBufferSoft::mapColor(uInt8 r, uInt8 g, uInt8 b)
{
  return myTargetSurface ? SDL_MapRGB(myTargetSurface->format, r, g, b) : 0;
}

void FrameBufferSoft::horizontalLine(int x, int y, int x2, int color)
{
  // Both ends belong to the line, so equal ends make one pixel.
  fillBox(x, y, x2 - x + 1, 1, color);
}

void FrameBufferSoft::verticalLine(int x, int y, int y2, int color)
{
  fillBox(x, y, 1, y2 - y + 1, color);
}

void FrameBufferSoft::fillBox(int x, int y, int w, int h, int color)
{
  // A negative size has to stop here, because the cast to Uint16 below would make it a huge one.
  if (!myTargetSurface || w <= 0 || h <= 0)
    return;
  const int z = myZoom;
  SDL_Rect box = {Sint16(x * z), Sint16(y * z), Uint16(w * z), Uint16(h * z)};
  SDL_FillRect(myTargetSurface, &box, colorOf(color));
}

void FrameBufferSoft::drawNibbleBitmap(const uInt32* rows, int x, int y, int color, int height)
{
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Column 0 tests the top nibble and column 7 the lowest; any bit set in it draws the pixel.
      if (rows[row] & 0xF0000000 >> 4 * column)
        fillBox(x + column, y + row, 1, 1, color);
    }
  }
}

void FrameBufferSoft::toFrameCoords(uInt32& x, uInt32& y)
{
  x /= myZoom;
  y /= myZoom;
}

void FrameBufferSoft::markDirty(int x, int y, int w, int h)
{
  const int z = myZoom;
  const SDL_Rect& area = myPictureRect;
  // A box that sticks out on any side is dropped whole, not clipped.
  if (x * z >= area.x && y * z >= area.y && (x + w) * z <= area.x + area.w &&
      (y + h) * z <= area.y + area.h)
    myRectListB.push_back({Sint16(x * z), Sint16(y * z), Uint16(w * z), Uint16(h * z)});
}

void FrameBufferSoft::clearScreen()
{
  if (!myTargetSurface)
    return;
  SDL_FillRect(myTargetSurface, nullptr, 0);
  // Four zeros make SDL update the whole screen.
  SDL_UpdateRect(myTargetSurface, 0, 0, 0, 0);
}

const MediaSource* FrameBufferSoft::drawableSource() const
{
  const Console* console = myHost->runningConsole();
  return console && myTargetSurface ? &console->videoSource() : nullptr;
}
