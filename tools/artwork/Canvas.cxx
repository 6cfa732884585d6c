/*
 * Paints shapes into floating-point pixels and saves them as a PNG. For a box, line or disc, paint
 * visits the pixels around the shape, coverage turns the distance of each centre into an opacity,
 * and blend mixes the colour in, dropping whatever lies outside the canvas. Values are reduced to
 * bytes only in save, so layers painted over each other do not add up rounding errors.
 */
#include "tools/artwork/Canvas.hxx"

#include <algorithm>
#include <cmath>
#include <png.h>
#include <stdexcept>

#include "common/Types.hxx"

namespace {

float clampToUnit(float value)
{
  return std::clamp(value, 0.f, 1.f);
}

// How much of a pixel a shape covers, given how far outside the shape the pixel's centre lies.
float coverage(float distance)
{
  // A centre on the edge gives 0.5, one half a pixel inside gives 1 and one half a pixel outside
  // gives 0.
  return clampToUnit(0.5f - distance);
}

Box boxAround(Point a, Point b, float margin)
{
  // The spare pixels make up for truncation and leave room for the soft edge. With both x at 10
  // and a margin of 2.5, the box spans pixels 6 to 14, while the shape ends at 12.5.
  return {int(std::min(a.x, b.x) - margin) - 1, int(std::min(a.y, b.y) - margin) - 1,
          int(std::abs(a.x - b.x) + 2 * margin) + 4, int(std::abs(a.y - b.y) + 2 * margin) + 4};
}

// Ordered dithering to the top `bits` of a byte. A value that has no lower bits stays as it is.
uInt8 dither(float value, int bits, int x, int y)
{
  constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const int step = 256 >> bits;
  // At 5 bits the step is 8, so 20 lies at 2.5 steps: half of the 16 positions round it up to 24,
  // the others down to 16. The offset stays below 1, which leaves 16 itself unchanged.
  const int level = int(value / step + (bayer[y % 4][x % 4] + 0.5f) / 16);
  // 255 can reach level 32, and 256 would wrap to 0 in a byte, so the highest level is the limit.
  return std::min(level * step, 256 - step);
}

} // namespace

Colour mix(Colour from, Colour to, float share)
{
  const auto between = [&](float a, float b) { return a + (b - a) * clampToUnit(share); };
  return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue)};
}

Canvas::Canvas(int width, int height, Colour colour)
    : myWidth(width), myHeight(height), myPixels(width * height, colour)
{
}

void Canvas::blend(int x, int y, Colour colour, float opacity)
{
  // Without the check on x, a pixel beyond the right edge would land in the next row.
  if (x < 0 || x >= myWidth || y < 0 || y >= myHeight)
    return;
  Colour& pixel = myPixels[y * myWidth + x];
  pixel = mix(pixel, colour, opacity);
}

template <typename Opacity>
void Canvas::paint(Box box, Colour colour, Opacity opacityAt)
{
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x)
      blend(x, y, colour, opacityAt(Point{x + 0.5f, y + 0.5f}));
  }
}

// The shape is all that lies within the radius of an inner box, which is smaller by the radius on
// each side.
void Canvas::fill(Box box, Colour colour, float cornerRadius, float opacity)
{
  const float radius = std::max(cornerRadius, 0.5f); // half a pixel rounds nothing off
  const auto beyondStraightPart = [&](float position, int start, int length) {
    return std::max({start + radius - position, position - (start + length - radius), 0.f});
  };
  paint(box, colour, [&](Point p) {
    const float dx = beyondStraightPart(p.x, box.x, box.width);
    const float dy = beyondStraightPart(p.y, box.y, box.height);
    return opacity * coverage(std::hypot(dx, dy) - radius);
  });
}

void Canvas::gradient(Box box, Colour top, Colour bottom)
{
  for (int row = 0; row < box.height; ++row)
    fill({box.x, box.y + row, box.width, 1}, mix(top, bottom, (row + 0.5f) / box.height));
}

void Canvas::line(Point from, Point to, float thickness, Colour colour, float opacity)
{
  const float dx = to.x - from.x, dy = to.y - from.y;
  // Keeps the division below defined when both ends coincide. The share along the line is then 0,
  // and disc relies on this to get a circle from a line without length.
  const float lengthSquared = std::max(dx * dx + dy * dy, 1e-6f);
  paint(boxAround(from, to, thickness / 2), colour, [&](Point p) {
    const float x = p.x - from.x, y = p.y - from.y;
    // Clamping measures points beyond an end from that end, which makes the ends round.
    const float along = clampToUnit((x * dx + y * dy) / lengthSquared);
    return opacity * coverage(std::hypot(x - along * dx, y - along * dy) - thickness / 2);
  });
}

void Canvas::disc(Point centre, float radius, Colour colour, float opacity)
{
  line(centre, centre, 2 * radius, colour, opacity);
}

void Canvas::glow(Point centre, float radius, Colour colour, float strength)
{
  paint(boxAround(centre, centre, radius), colour, [&](Point p) {
    // Squaring makes the light fall off quickly: halfway out, a quarter of the strength is left.
    // The radius must not be 0.
    const float nearness = clampToUnit(1 - std::hypot(p.x - centre.x, p.y - centre.y) / radius);
    return strength * nearness * nearness;
  });
}

void Canvas::copy(const Canvas& source, Box part, int x, int y)
{
  // The part must lie within the source. The target may reach over the edge, since blend clips it.
  for (int row = 0; row < part.height; ++row) {
    for (int column = 0; column < part.width; ++column)
      blend(x + column, y + row,
            source.myPixels.at((part.y + row) * source.myWidth + part.x + column));
  }
}

void Canvas::save(const std::string& fileName) const
{
  std::vector<uInt8> rgb;
  for (int y = 0; y < myHeight; ++y) {
    for (int x = 0; x < myWidth; ++x) {
      const auto [red, green, blue] = myPixels[y * myWidth + x];
      rgb.insert(rgb.end(), {dither(red, 5, x, y), dither(green, 6, x, y), dither(blue, 5, x, y)});
    }
  }

  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = myWidth;
  image.height = myHeight;
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, fileName.c_str(), 0, rgb.data(), 0, nullptr))
    throw std::runtime_error("cannot write " + fileName + ": " + image.message);
}
