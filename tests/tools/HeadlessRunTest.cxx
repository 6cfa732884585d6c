/*
 * Runs headless-run through the shell in a temporary folder and checks its exit status, its report
 * and the files it writes. Each run replaces the captured output and errors, so a test must read
 * them before it runs again. The folder lasts for the whole test, which lets one run save a state
 * and later ones load it. Pictures are compared by the digest in the report.
 */
#include <gmock/gmock.h>
#include <png.h>
#include <sys/wait.h>

#include "harness/StandInMachine.hxx"
#include "harness/TempFolder.hxx"
#include "tests/support/SuperchargerImage.hxx"

namespace {

using testing::HasSubstr;

class HeadlessRunTest : public testing::Test
{
protected:
  // Runs in the test's folder, with the image as the file "image". Answers the exit status.
  int run(const Image& image, const std::string& arguments)
  {
    folder.write("image", std::string(image.begin(), image.end()));
    // HEADLESS_RUN must be a string literal, since it is joined to its neighbours at compile time.
    // It is looked up after the cd, as are the relative names in the arguments.
    const std::string command =
        "cd '" + folder.path("") + "' && " HEADLESS_RUN " " + arguments + " >out 2>err";
    const int status = std::system(command.c_str());
    output = readFile(folder.path("out"));
    errors = readFile(folder.path("err"));
    // std::system answers a wait status, from which the exit code must be extracted. A shell that
    // did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string valueOf(const std::string& key) const
  {
    // The newline in front keeps "md5" from matching inside "frame-md5", but also means that the
    // first line, "name", cannot be asked for. The 3 skips the newline, the colon and the blank.
    const std::size_t start = output.find("\n" + key + ": ") + key.size() + 3;
    return output.substr(start, output.find('\n', start) - start);
  }

  std::string frameOf(const Image& image, const std::string& options)
  {
    // ASSERT_EQ needs a function that returns void, so a failed run is only recorded here and the
    // test goes on.
    EXPECT_EQ(run(image, options + " image"), 0) << options << ": " << errors;
    return valueOf("frame-md5");
  }

  TempFolder folder;
  std::string output;
  std::string errors;
};

// The scene's picture; its background tells how many banks answered.
const char* const oneBank = "70bc889481b34b631d8b836ea7e083f8";
const char* const twoBanks = "0df900fd6e5b7b602e36ca6af234daba";
const char* const fourBanks = "f24d1812cfccc021a1f358d05f16ecc7";
const char* const eightBanks = "877d31e8ed3c465ddeae996c8702896f";

TEST_F(HeadlessRunTest, ReportsEachKeyOnItsOwnLine)
{
  const Image image = ownCartridge("scene-2K");
  ASSERT_EQ(run(image, "image"), 0);
  EXPECT_EQ(output, "name: Untitled\nmd5: " + md5HexDigest(image.data(), image.size()) +
                        "\ntype: 2K\nformat: NTSC\nframes: 60\nscanlines: 262\nframe-md5: " +
                        oneBank + "\naudio-writes: 131\n");

  ASSERT_EQ(run(image, "--bench image --format PAL --seed 7 --frames 0"), 0);
  EXPECT_EQ(valueOf("format"), "PAL");
  EXPECT_THAT(output, HasSubstr("\nfps: "));
}

TEST_F(HeadlessRunTest, OwnCartridgesShowTheirGoldenFrames)
{
  const struct
  {
    const char *cartridge, *options, *type, *frame;
  } cases[] = {
      {"scene-4K", "", "4K", oneBank},
      {"scene-F8", "", "F8", twoBanks},
      {"scene-F6", "", "F6", fourBanks},
      {"scene-F4", "", "F4", eightBanks},
      {"scene-F6SC", "", "F6SC", fourBanks},
      {"scene-F4SC", "", "F4SC", eightBanks},
      {"scene-F8SC", "--type f8sc", "F8SC", twoBanks},
      {"demo", "", "4K", "6fa857790aa329c47877bff05cf9d239"},
  };
  for (const auto& c : cases) {
    // One digest serves both processors, because they must produce the same picture.
    for (const std::string cpu : {"high", "low"}) {
      SCOPED_TRACE(c.cartridge + (" " + cpu));
      EXPECT_EQ(frameOf(ownCartridge(c.cartridge), "--cpu " + cpu + " " + c.options), c.frame);
      EXPECT_EQ(valueOf("type"), c.type);
      EXPECT_EQ(valueOf("scanlines"), "262");
    }
  }
}

TEST_F(HeadlessRunTest, EveryOtherSchemeRunsTheSceneAndResumesItFromAState)
{
  const Image scene = ownCartridge("scene-1K");
  Image repeated, loads;
  // Each copy is the same, so a scheme finds the scene whichever part of the image it maps in. A
  // scene of 1024 bytes is repeated 64 times.
  while (repeated.size() < 65536)
    repeated.insert(repeated.end(), scene.begin(), scene.end());
  // The reset vector of the 6502, low byte first: 0x00 and 0x10 would give 0x1000.
  const uInt16 start = scene[0x3FC] | scene[0x3FD] << 8;
  SuperchargerLoad{0, start, 2 << 2, 0, 4, scene}.appendTo(loads);

  for (const std::string type :
       {"E0", "E7", "3F", "3E", "FE", "MB", "UA", "FASC", "MC", "CV", "DPC", "AR"}) {
    const Image& image = type == "AR" ? loads : repeated;
    const std::string frames = type == "AR" ? "200" : "3"; // its loader first shows its bars
    EXPECT_EQ(frameOf(image, "--type " + type + " --frames " + frames + " --save-state state"),
              oneBank)
        << type;
    // For AR, whose scene comes only after the loader, a single frame can show it only if the
    // state was taken up.
    EXPECT_EQ(frameOf(image, "--type " + type + " --frames 1 --load-state state"), oneBank) << type;
  }
}

TEST_F(HeadlessRunTest, EventsHoldFromTheirFrameOnAndStatesCarryTheirEffect)
{
  const Image image = ownCartridge("scene-4K");
  const std::string moved =
      frameOf(image, "--frames 10 --event Stick0Right=1@5 --save-state state");
  // Without this the comparisons below would also pass if events had no effect at all.
  EXPECT_NE(moved, oneBank);
  // The event for frame 25 is given before the one for frame 20, and the result must still be the
  // same.
  EXPECT_EQ(frameOf(image, "--event 14=0@25 --event 14=1@20"), moved);
  // No event is given here, so the effect can come only from the state.
  EXPECT_EQ(frameOf(image, "--load-state state"), moved);
}

TEST_F(HeadlessRunTest, PngShowsEachPixelTwiceInItsColour)
{
  frameOf(ownCartridge("scene-4K"), "--png frame.png");
  png_image png = {};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, folder.path("frame.png").c_str()));
  png.format = PNG_FORMAT_RGB;
  // Three bytes a pixel match PNG_FORMAT_RGB, and the row stride of 0 below means rows without
  // padding.
  std::vector<std::array<uInt8, 3>> pixels(png.width * png.height);
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));

  ASSERT_EQ(png.width, 320u);
  ASSERT_EQ(png.height, 210u);
  // Columns 6 and 7 show pixel 3 of the row, 8 and 9 show pixel 4. The two colours differ, so a
  // picture shifted by one column would fail.
  EXPECT_THAT(pixels[100 * 320 + 7], testing::ElementsAre(0xFC, 0xFC, 0x54));
  EXPECT_THAT(pixels[100 * 320 + 8], testing::ElementsAre(0x18, 0x1A, 0xA7));
}

TEST_F(HeadlessRunTest, FailuresGiveStatusOneAndOneLine)
{
  const Image image = ownCartridge("scene-4K");
  frameOf(image, "--save-state state");
  // A state that exists and starts correctly but ends too early.
  folder.write("cut", readFile(folder.path("state")).substr(0, 500));

  for (const char* arguments :
       {"", "missing", ".", "image --frames", "image --frames -1", "image --cpu fast",
        "image --type XYZ", "image --event Nothing=1@0", "image --event 75=1@0",
        "image --event 15=1", "image --load-state cut", "image --load-state missing",
        "image --cpu low --load-state state", "image --save-state missing/state",
        "image --png missing/frame.png"}) {
    EXPECT_EQ(run(image, arguments), 1) << arguments;
    EXPECT_THAT(errors, testing::MatchesRegex("headless-run: [^\n]+\n")) << arguments;
    // This holds even where only the saving fails, so the report may be printed only after the
    // files are written.
    EXPECT_EQ(output, "") << arguments;
  }
}

} // namespace
