/*
 * Loads the background, help, splash and thumbnail pictures when they are first needed, and keeps
 * them in file-wide pointers from then on. It also writes pictures of the game: slot thumbnails at
 * half size, and screenshots under ten rotating numbers. A screenshot is only requested here by
 * setting a countdown; screen_take_screenshot does the writing.
 */
#include "frontend/pictures.hxx"

#include <optional>
#include <sys/stat.h>

#include "frontend/files.hxx"
#include "frontend/front_state.hxx"
#include "frontend/png_file.hxx"
#include "port/CoreBridge.hxx"

namespace {

constexpr int screenshot_files = 10;
constexpr int screenshot_delay_frames = 10;

SDL_Surface* menu_background = nullptr;
SDL_Surface* help_picture = nullptr;
SDL_Surface* splash_picture = nullptr;

// Whatever the file's size and format, the result has the display's.
SDL_Surface* load_background(const char* path)
{
  SDL_Surface* background = surface_create(screen_width, screen_height);
  // A picture larger than the display is cut off at its edges, and a smaller one covers only the
  // upper left part.
  if (const surface_handle picture = png_load_picture(path))
    SDL_BlitSurface(picture.get(), nullptr, background, nullptr);
  return background;
}

void show_background(SDL_Surface* background)
{
  current_background = background;
  screen_blit_at(0, 0, background);
}

std::string screenshot_path(int number)
{
  return home_path("scr/screenshot_" + std::to_string(number) + ".png");
}

bool older(const timespec& one, const timespec& other)
{
  // Nanoseconds decide only within the same second: 5 s 900 ns is older than 6 s 100 ns.
  return one.tv_sec != other.tv_sec ? one.tv_sec < other.tv_sec : one.tv_nsec < other.tv_nsec;
}

} // namespace

SDL_Surface* default_thumbnail = nullptr;
SDL_Surface* browser_thumbnail = nullptr;
int screenshot_countdown = 0;

void pictures_load()
{
  menu_background = load_background("./background.png");
  default_thumbnail = png_load_picture("./thumb.png").release();
}

void menu_background_draw()
{
  if (!menu_background)
    pictures_load();
  show_background(menu_background);
}

void help_picture_show()
{
  if (!help_picture)
    help_picture = load_background("./help.png");
  show_background(help_picture);
}

void splash_picture_show()
{
  if (!splash_picture)
    splash_picture = png_load_picture("./splash.png").release();
  screen_blit_at(0, 0, splash_picture);
}

int slot_make_thumbnail(SDL_Surface* thumbnail, const char* path)
{
  // The frame is rendered afresh because the pixels are read from the back page, where a menu may
  // have been drawn.
  core_render_frame();
  for (int y = 0; y < thumbnail_height; ++y) {
    // Takes every second pixel of every second row, so 140 by 100 pixels span 280 by 200 of the
    // frame.
    for (int x = 0; x < thumbnail_width; ++x)
      surface_row(thumbnail, y)[x] = *back_pixel_at(2 * x, 2 * y);
  }
  return png_save(thumbnail, path);
}

int screen_save_png(const char* path)
{
  return png_save(screen_surface, path);
}

void screenshot_request()
{
  screenshot_countdown = screenshot_delay_frames;
}

// A number held by something other than a file is passed over: no screenshot can replace it.
int screenshot_next_number()
{
  std::optional<int> oldest;
  timespec oldest_time = {};
  for (int number = 0; number < screenshot_files; ++number) {
    struct stat status;
    // A number whose file cannot be looked up counts as free.
    if (stat(screenshot_path(number).c_str(), &status) != 0)
      return number;
    if (S_ISREG(status.st_mode) && (!oldest || older(status.st_mtim, oldest_time))) {
      oldest = number;
      oldest_time = status.st_mtim;
    }
  }
  // Still empty only if all ten numbers are held by something other than files.
  return oldest.value_or(0);
}

void screen_take_screenshot()
{
  screen_save_png(screenshot_path(screenshot_next_number()).c_str());
  // Asked again after the write, since the file just saved has normally taken the number, and the
  // main menu shows the next one.
  frontend.screenshot_index = screenshot_next_number();
}
