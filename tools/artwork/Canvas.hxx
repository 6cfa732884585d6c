#pragma once

#include <string>
#include <vector>

struct Colour
{
  float red, green, blue; // 0 to 255
};

// `from` at share 0 and below, `to` at share 1 and above.
Colour mix(Colour from, Colour to, float share);

// Pixel (x, y) is the square between the points (x, y) and (x + 1, y + 1).
struct Point
{
  float x, y;
};

struct Box
{
  int x, y, width, height;
};

// An opaque picture being painted. Shapes have smooth edges and are clipped to it.
class Canvas
{
public:
  Canvas(int width, int height, Colour colour);

  void blend(int x, int y, Colour colour, float opacity = 1);
  void fill(Box box, Colour colour, float cornerRadius = 0, float opacity = 1);
  void gradient(Box box, Colour top, Colour bottom);
  void line(Point from, Point to, float thickness, Colour colour, float opacity = 1);
  void disc(Point centre, float radius, Colour colour, float opacity = 1);
  // Light that is `strength` at the centre and fades to nothing at the radius.
  void glow(Point centre, float radius, Colour colour, float strength);
  void copy(const Canvas& source, Box part, int x, int y);

  // Writes a true-colour PNG, dithered to the colours that the RGB565 display has, so that dark
  // gradients show no bands there. Throws when it cannot.
  void save(const std::string& fileName) const;

private:
  // Blends each pixel of the box with the opacity that `opacityAt` gives for its centre.
  template <typename Opacity>
  void paint(Box box, Colour colour, Opacity opacityAt);

  int myWidth, myHeight;
  std::vector<Colour> myPixels;
};
