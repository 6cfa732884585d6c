// The installed program on a real X display, with real key events. Every step waits for what it
// expects to see, never for a time.

#include <csignal>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ScreenReader.hxx"
#include "harness/TempFolder.hxx"
#include "tests/support/ZipArchive.hxx"

namespace {

namespace fs = std::filesystem;

void await(const std::string& what, const std::function<bool()>& condition)
{
  for (int tries = 0; !condition(); ++tries) {
    if (tries == 6000)
      throw std::runtime_error("gave up waiting for " + what);
    usleep(10000);
  }
}

// A shell command that runs until it ends by itself or goes out of scope.
class Process : private NonCopyable
{
public:
  explicit Process(const std::string& command) : myId(fork())
  {
    if (myId == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      std::_Exit(127);
    }
  }

  ~Process()
  {
    if (!myEnded) {
      terminate();
      waitpid(myId, nullptr, 0);
    }
  }

  void terminate() { kill(myId, SIGTERM); }

  int exitStatus()
  {
    int status = 0;
    await("a process to end", [&] { return myEnded = waitpid(myId, &status, WNOHANG) == myId; });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

private:
  const pid_t myId;
  bool myEnded = false;
};

void run(const std::string& command)
{
  if (std::system(command.c_str()) != 0)
    throw std::runtime_error("failed: " + command);
}

class Installed : public testing::Test
{
protected:
  Installed() { install(); }

  void install() { run(INSTALL_COMMAND " --prefix '" + home.path("") + "' >/dev/null"); }

  // SDL and Xlib keep some memory to the end, so only the scripted tests look for leaks.
  std::string velmar() const
  {
    return "cd '" + home.path("") + "' && export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 " +
           "SDL_VIDEO_WINDOW_POS=0,0 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw && " +
           "exec ./velmar 2>errors";
  }

  TempFolder home;
};

class OnADisplay : public Installed
{
protected:
  OnADisplay()
  {
    await("Xvfb", [&] { return readFile(server.path("number")).find('\n') != std::string::npos; });
    setenv("DISPLAY", (":" + std::to_string(std::stoi(readFile(server.path("number"))))).c_str(),
           1);
  }

  // The server keeps its screen in a file that ends with the pixels.
  ScreenPixels screen() const
  {
    const std::string file = readFile(server.path("Xvfb_screen0"));
    ScreenPixels pixels;
    for (std::size_t at = file.size() - 4 * screen_width * screen_height; at < file.size(); at += 4)
      pixels.push_back(toRgb565({uInt8(file[at + 2]), uInt8(file[at + 1]), uInt8(file[at])}));
    return pixels;
  }

  void see(const std::string& text, std::optional<rgb> colour = {}) const
  {
    await(text, [&] { return findText(screen(), text, colour).has_value(); });
  }

  static void press(const std::string& keys) { run("xdotool key --delay 0 " + keys); }

  // The rows in which the menu's highlighted item stands.
  std::vector<int> highlightedRows() const
  {
    const ScreenPixels pixels = screen();
    std::vector<int> rows;
    for (int y = 0; y < screen_height; ++y) {
      const auto row = pixels.begin() + y * screen_width;
      if (std::find(row, row + screen_width, toRgb565(colour_highlight)) != row + screen_width)
        rows.push_back(y);
    }
    return rows;
  }

  // Waits until the program has taken every key sent so far: it takes them in order, so once the
  // settings that L opens are showing, any repeat of an earlier key is over. Y leaves them as they
  // were.
  void catchUp() const
  {
    press("l");
    see("Sound enable");
    press("y");
    see("Load Rom");
  }

  // Moves the highlight a step at a time until it is on the item, then takes it. A menu repeats a
  // key that it sees held for 150 ms, so a release that comes late under load takes two steps; the
  // menus wrap around, and going on reaches the item again. The main menu ignores X, which keeps
  // two presses from counting as one held button.
  void choose(const std::string& direction, const std::string& item) const
  {
    await("a menu", [&] { return !highlightedRows().empty(); });
    const auto isHighlighted = [&] { return findText(screen(), item, colour_highlight); };
    for (int step = 0;; ++step) {
      if (isHighlighted()) {
        catchUp();
        if (isHighlighted())
          break;
      }
      if (step == 50)
        throw std::runtime_error("never reached " + item);
      const std::vector<int> before = highlightedRows();
      press("x " + direction);
      await("the highlight to move", [&] { return highlightedRows() != before; });
    }
    press("a");
  }

  // Where the demo's yellow face begins; -1 while the game is not showing.
  int faceX() const
  {
    const ScreenPixels pixels = screen();
    for (int x = 0; pixels[0] == 0 && !findText(pixels, "Game: ") && x < screen_width; ++x) {
      for (int y = 0; y < screen_height; ++y) {
        const uInt16 pixel = pixels[y * screen_width + x];
        if (pixel >> 11 > 24 && (pixel >> 5 & 63) > 48 && (pixel & 31) < 20)
          return x;
      }
    }
    return -1;
  }

  void loadTheArchive() const
  {
    choose("Down", "Load Rom");
    see("..", colour_highlight);
    press("Down");
    see("a.zip", colour_highlight);
    press("Control_L");
    await("the game", [&] { return faceX() > 150; });
  }

  TempFolder server;
  Process xvfb{
      "cd '" + server.path("") +
      "' && exec Xvfb -noreset -nocursor -screen 0 400x240x24 -fbdir . -displayfd 3 3>number"};
};

TEST_F(OnADisplay, APlayerLoadsPlaysSavesLeavesAndComesBack)
{
  home.write("roms/a.zip", zipArchive({{"Bounce.bin", readFile(ROM_FOLDER "/demo.bin")}}));
  // The browser stops at its last entry, so a repeated Down stays on the archive.
  fs::remove(home.path("roms/demo.bin"));
  const auto isAtTheWall = [&] {
    const int x = faceX();
    return x >= 0 && x < 80;
  };
  {
    Process program(velmar());
    loadTheArchive();
    run("xdotool search --name '^Velmar$' >/dev/null");
    run("xdotool keydown Left");
    await("the face to move", isAtTheWall);
    run("xdotool keyup Left");
    await("a sound", [&] {
      return readFile(home.path("sound.raw")).find_first_not_of('\x80') != std::string::npos;
    });

    press("Escape");
    see("Game: Bounce");
    choose("Up", "Save Slot");
    see("- used");
    choose("Up", "Save Screenshot");
    await("the screenshot", [&] { return fs::exists(home.path("scr/screenshot_0.png")); });

    press("Escape");
    see("Game: Bounce");
    choose("Up", "Exit");
    see("press B to confirm !");
    press("b");
    EXPECT_EQ(program.exitStatus(), 0);
  }
  for (const char* picture : {"scr/screenshot_0.png", "save/sav_Bounce_0.png"})
    EXPECT_THAT(readFile(home.path(picture)), testing::StartsWith("\x89PNG"));
  EXPECT_TRUE(fs::exists(home.path("save/sav_Bounce_0.sta")));
  EXPECT_FALSE(fs::exists(home.path("unzip.bin")));

  Process program(velmar());
  loadTheArchive();
  press("Escape");
  see("- used");
  choose("Up", "Load Slot");
  await("the saved game", isAtTheWall);
  program.terminate();
  EXPECT_EQ(program.exitStatus(), 0);
}

TEST_F(Installed, WithoutADisplayItSaysWhyInOneLine)
{
  unsetenv("DISPLAY");
  EXPECT_EQ(Process(velmar()).exitStatus(), 1);
  EXPECT_THAT(readFile(home.path("errors")),
              testing::MatchesRegex("ERROR: Couldn't set up the display: [^\n]+\n"));
}

TEST_F(Installed, InstallingAgainLeavesThePlayersFilesAlone)
{
  const auto files = {"default.bin", "cheat.txt", "roms/demo.bin", "save/sav_demo_0.sta"};
  for (const char* file : files)
    home.write(file, "mine");
  install();
  for (const char* file : files)
    EXPECT_EQ(readFile(home.path(file)), "mine") << file;
}

} // namespace
