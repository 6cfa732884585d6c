// Walks through the real program by script, in a temporary home, and keeps a picture of each
// screen.

#include <iostream>

#include "harness/FreshHome.hxx"
#include "harness/Player.hxx"

namespace {

using namespace Player;

std::string outputFolder;

void snap(const std::string& name)
{
  // Shared by the whole tour, so a picture's number follows from the order of the calls:
  // 01-splash.png, 02-main-menu.png. The added zero keeps the files sorted by name up to 99.
  static int number = 0;
  ++number;
  savePicture(outputFolder + (number < 10 ? "/0" : "/") + std::to_string(number) + "-" + name +
              ".png");
}

// Throwing ends the tour at the first missing text, since the later steps rely on the screen
// reached so far.
void expect(const std::string& text)
{
  if (!sees(text))
    throw std::runtime_error("\"" + text + "\" did not appear");
}

void playAndSave()
{
  loadRom("demo.bin");
  expect("File loaded !");
  settle();
  // The buttons stay down during the wait, so the picture is taken after the input has had time to
  // act.
  hold(BUTTON_UP | BUTTON_RIGHT);
  wait(500);
  release(BUTTON_UP | BUTTON_RIGHT);
  snap("play");

  tap(BUTTON_START);
  tap(BUTTON_LTRIGGER);
  snap("console-switches");
  tap(BUTTON_LTRIGGER);
  tap(BUTTON_SELECT);

  choose("Save Slot");
  expect("File saved !");
  snap("slot-saved");
}

void writeComment()
{
  choose("New comment");
  tap(BUTTON_START);
  type("A ball, a face and 2 walls.");
  snap("editor");
  tap(BUTTON_START);
  tap(BUTTON_SELECT);

  choose("Load Rom");
  snap("browser");
  tap(BUTTON_SELECT);
}

void importCheat()
{
  choose("Cheats");
  choose("Import");
  tap(BUTTON_RIGHT);
  snap("cheat-list");
  tap(BUTTON_A);
  snap("cheats");
  tap(BUTTON_SELECT);
}

// Each step starts from the screen where the previous one left off, so steps cannot be reordered
// freely. Exit has to stay last.
void tour()
{
  snap("splash");
  settle();
  snap("main-menu");
  playAndSave();
  writeComment();
  importCheat();
  // The first pair is spelt out so that the list's type can be deduced for the others.
  for (const auto& [item, name] : {std::pair{"Keyboard", "key-mapping"},
                                   {"Joystick", "joystick"},
                                   {"Settings", "settings"},
                                   {"Help", "help"}}) {
    choose(item);
    snap(name);
    tap(BUTTON_SELECT);
  }

  choose("Exit");
  snap("exit");
  tap(BUTTON_B);
  // Reached only if the program is still running after the exit was confirmed.
  throw std::runtime_error("the program did not end");
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2 || argv[1][0] == '-') {
    std::cout << "usage: tour FOLDER\n"
                 "Plays a short tour of the program and writes its screens into FOLDER.\n";
    // Only --help counts as success. Any other wrong use returns true, which is exit status 1.
    return argc != 2 || argv[1] != std::string("--help");
  }
  // Made absolute up front, so that a relative folder keeps its meaning even if the working
  // directory changes.
  outputFolder = std::filesystem::absolute(argv[1]);
  std::error_code ignored; // the first picture reports it
  std::filesystem::create_directories(outputFolder, ignored);
  return FreshHome().run([] { ScriptedPlatform::run(tour); }) == 0 ? 0 : 1;
}
