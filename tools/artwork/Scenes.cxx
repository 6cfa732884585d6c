#include "tools/artwork/Scenes.hxx"

#include <random>

#include "tools/artwork/Lettering.hxx"
#include "tools/artwork/Palette.hxx"

using namespace palette;

namespace {

constexpr Box screen = {0, 0, 400, 240};

// Where the program draws over the pictures.
constexpr Box versionText = {180, 224, 30, 10}; // in black
constexpr Box slotThumbnail = {220, 125, 140, 100};

Box grown(Box box, int dx, int dy)
{
  return {box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy};
}

// The same numbers on every machine, which the standard distributions do not promise.
class Scatter
{
public:
  float between(float low, float high) { return low + (high - low) * (myEngine() % 1000) / 1000; }

private:
  std::minstd_rand myEngine;
};

void drawStars(Canvas& canvas, Box sky, int count)
{
  Scatter scatter;
  for (int i = 0; i < count; ++i) {
    const float x = scatter.between(0, sky.width), y = scatter.between(0, sky.height);
    canvas.blend(sky.x + x, sky.y + y, mist, scatter.between(0.2, 0.9) * (1 - y / sky.height));
  }
}

// The moon's path on the water: strokes that grow apart and fade as they come nearer.
void drawReflection(Canvas& canvas, Box sea, float moonX, float halfWidth, Colour light)
{
  Scatter scatter;
  for (float depth = 1; depth < sea.height; depth += 2 + depth / 9) {
    const float nearness = depth / sea.height, y = sea.y + int(depth) + 0.5f;
    const auto ripple = [&](float x, float reach, Colour colour, float opacity) {
      canvas.line({x - reach, y}, {x + reach, y}, 1, colour, opacity);
    };
    for (int i = 0; i < 3; ++i) {
      const float x = scatter.between(0, sea.width);
      ripple(x, halfWidth * scatter.between(0.1, 0.3 + nearness / 2), dusk, 0.35);
    }
    const float x = moonX + halfWidth * nearness * scatter.between(-0.35, 0.35);
    const float reach = halfWidth * (1 - 0.6f * nearness) * scatter.between(0.7, 1.05);
    ripple(x, reach, light, 0.85f - nearness);
  }
}

// A sailing boat seen against the light. `keel` is the middle of its waterline.
void drawBoat(Canvas& canvas, Point keel, int height)
{
  const auto span = [&](float left, float right, int rowsUp) {
    const float y = keel.y - rowsUp - 0.5f;
    canvas.line({keel.x + left * height, y}, {keel.x + right * height, y}, 1, night);
  };
  const int deck = height / 8, boom = deck + 1;
  for (int row = 0; row < deck; ++row)
    span(-0.3f - 0.03f * row, 0.25f + 0.05f * row, row);
  for (int row = boom; row < height; ++row) {
    const float taper = float(height - row) / (height - boom);
    span(-0.36f * taper * (1.5f - 0.5f * taper), 0, row);
    if (taper > 0.2f)
      span(0.08f, 0.08f + 0.32f * (taper - 0.2f), row);
  }
}

// The moon rising out of the sea, over the whole of `view`. `foot` is on the horizon below it.
void drawMoonrise(Canvas& canvas, Box view, Point foot, float radius, Colour sky, Colour light)
{
  const int horizon = foot.y;
  const Point moon = {foot.x, horizon - 0.4f * radius};
  const Box sea = {0, horizon, view.width, view.height - horizon};
  canvas.gradient({0, 0, view.width, horizon}, night, sky);
  drawStars(canvas, {0, 0, view.width, horizon}, view.width / 4);
  canvas.glow(moon, 3.5f * radius, mix(sky, light, 0.6), 0.55);
  canvas.disc(moon, radius, light);
  canvas.gradient(sea, navy, night);
  drawReflection(canvas, sea, moon.x, radius, light);
}

} // namespace

Canvas drawSplash()
{
  constexpr float axis = versionText.x + versionText.width / 2, horizon = 164;
  Canvas canvas(screen.width, screen.height, night);
  drawMoonrise(canvas, screen, {axis, horizon}, 40, dusk, moonlight);
  drawBoat(canvas, {axis + 7, horizon}, 34);
  drawWordmark(canvas, {axis + 1.5, 60.5}, 30, foam);
  Box plate = grown(versionText, 9, 2);
  plate.y -= 1; // digits leave the bottom rows of their cells empty
  canvas.fill(plate, moonlight, plate.height / 2.f);
  return canvas;
}

Canvas drawPlainBackground()
{
  Canvas canvas(screen.width, screen.height, night);
  canvas.gradient(screen, night, navy);
  return canvas;
}

Canvas drawMenuBackground()
{
  Canvas canvas = drawPlainBackground();
  // The corner right of the slot list is free of text.
  drawStars(canvas, {240, 20, 160, 88}, 36);
  drawWordmark(canvas, {305.5, 59.5}, 15, mist);
  canvas.fill({251, 76, 109, 1}, dusk);
  canvas.fill({37, 15, 1, 210}, slate);
  canvas.fill(grown(slotThumbnail, 2, 2), dusk, 2);
  canvas.fill(grown(slotThumbnail, 1, 1), night);
  return canvas;
}

Canvas drawMissingThumbnail()
{
  const Box view = {0, 0, slotThumbnail.width, slotThumbnail.height};
  Canvas canvas(view.width, view.height, night);
  drawMoonrise(canvas, view, {view.width / 2.f, 66}, 17, slate, mix(dusk, mist, 0.5));
  drawCentredText(canvas, view.width / 2, 24, "NO PICTURE", smallFace, mist);
  return canvas;
}
