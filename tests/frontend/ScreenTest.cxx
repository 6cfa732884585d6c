/*
 * Tests the drawing of text and shapes and, above all, the loading of PNG files that are valid,
 * broken or built to be expensive. Small helpers assemble such files byte by byte or let libpng
 * write them. Two functions wrapped at link time, fopen and inflate, swap a file while it is being
 * read and count inflated bytes. Loads whose cost matters run in a forked child, which reports
 * through its exit status, a pipe and a log file. The expected results come from libpng wherever
 * it can serve as the judge.
 */
#include <fcntl.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frontend/png_file.hxx"
#include "frontend/text_drawing.hxx"
#include "tests/support/PngBytes.hxx"
#include "tests/support/ProgramTest.hxx"

namespace {

using Screen = ProgramTest;

constexpr uInt16 white = 0xFFFF;

// A grey 4x3 picture that ends with the length and type of its next chunk: 41 bytes.
std::string pngClaimingTooMuch(const std::string& chunkType, uInt32 claimedLength)
{
  // The signature has 8 bytes and the header chunk 25: length, type, 13 bytes of data and check
  // sum. That makes 33, and the claimed length and type add 8. None of the claimed data follows.
  return pngBytes({0, 8, false, 4, 3}, "").substr(0, 33) + be32(claimedLength) + chunkType;
}

// An RGBA picture as libpng writes it, which lays out interlaced rows as they must be.
std::string pngFromLibpng(int width, int height, bool interlaced)
{
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp png, png_bytep bytes, png_size_t count) {
        // The pointer given to png_set_write_fn comes back here, so each piece is appended to the
        // string.
        static_cast<std::string*>(png_get_io_ptr(png))->append(bytes, bytes + count);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_byte> pixels(4 * width * height, 0x80);
  // libpng keeps these pointers and not the pixels, so both vectors must live until png_write_png
  // returns.
  std::vector<png_bytep> rows;
  for (int y = 0; y < height; ++y)
    rows.push_back(&pixels[4 * width * y]);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return file;
}

// The same picture with one byte of its header's data changed. That data begins at 16; its last
// three bytes are the compression, filter and interlace methods.
std::string withHeaderByte(const std::string& file, int at, char value)
{
  std::string header = file.substr(16, 13);
  header[at] = value;
  // pngChunk builds the chunk anew with a matching check sum, so the changed value is the one
  // thing a reader can object to. The rest of the file starts at 33.
  return file.substr(0, 8) + pngChunk("IHDR", header) + file.substr(33);
}

// The same picture with its pixel data in chunks of one byte each.
std::string withPixelDataInBytes(const std::string& file)
{
  std::string chunks;
  // Starts behind the signature and steps from chunk to chunk, each 12 bytes longer than its data.
  // Pixel data of 5 bytes takes 17 and becomes five chunks of 13, or 65 bytes. The input must be
  // well formed, as lengths are not checked.
  for (std::size_t at = 8; at < file.size();) {
    const std::size_t length = png_get_uint_32(reinterpret_cast<const png_byte*>(&file[at]));
    if (file.compare(at + 4, 4, "IDAT") == 0) {
      for (std::size_t byte = 0; byte < length; ++byte)
        chunks += pngChunk("IDAT", file.substr(at + 8 + byte, 1));
    } else {
      chunks += file.substr(at, 12 + length);
    }
    at += 12 + length;
  }
  return file.substr(0, 8) + chunks;
}

// The next opening of this file moves the replacement into its place, once it is open.
struct
{
  // Empty while no replacement is due. An empty path cannot be opened, so it matches nothing.
  std::string path;
  std::string replacement;
} replaceOnOpening;

} // namespace

// The linker's wrap option sends calls of fopen to __wrap_fopen and gives the library's own
// function the __real_ name. Without that option this does not link.
extern "C" std::FILE* __real_fopen(const char* path, const char* mode);
extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode)
{
  std::FILE* file = __real_fopen(path, mode);
  if (file && path == replaceOnOpening.path) {
    // The stream already open still reads the old file after the rename. A loader that opened the
    // path a second time would get the replacement.
    std::rename(replaceOnOpening.replacement.c_str(), path);
    // Disarmed after one use, so later openings of the same path are left alone.
    replaceOnOpening = {};
  }
  return file;
}

// Counts what the program inflates itself; libpng's own inflating is not seen.
std::size_t inflatedBytes = 0;

extern "C" int __real_inflate(z_streamp stream, int flush);
extern "C" int __wrap_inflate(z_streamp stream, int flush)
{
  // The stream counts its output over its whole life, so the difference is what this one call
  // produced, and several streams add up correctly.
  const uLong before = stream->total_out;
  const int result = __real_inflate(stream, flush);
  inflatedBytes += stream->total_out - before;
  return result;
}

namespace {

// Measured in a process of its own, because a process's peak memory does not go down again and one
// case would hide the next.
struct cost
{
  long peakKilobytes; // -1 when the work said false
  std::size_t loggedLines;
  std::size_t inflatedBytes;
};

// What a child that does `work` costs.
cost childCost(const std::function<bool()>& work, const std::string& logPath)
{
  // The child counts in its own copy of the memory, so the number has to travel back through a
  // pipe.
  int inflated[2];
  EXPECT_EQ(pipe(inflated), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The fork also copies whatever the parent had counted so far.
    inflatedBytes = 0;
    const bool worked = dup2(creat(logPath.c_str(), 0600), STDERR_FILENO) >= 0 && work();
    const bool told = write(inflated[1], &inflatedBytes, sizeof inflatedBytes) > 0;
    // Leaves without running destructors or exit handlers, which belong to the parent's test run.
    std::_Exit(worked && told ? 0 : 1);
  }
  // With this end still open in the parent, the read below would wait forever for a child that
  // died without writing.
  close(inflated[1]);
  int status = 0;
  rusage usage = {};
  cost result = {-1, 0, 0};
  const bool heard = read(inflated[0], &result.inflatedBytes, sizeof result.inflatedBytes) ==
                     ssize_t(sizeof result.inflatedBytes);
  close(inflated[0]);
  // wait4 gives the usage of this child alone. If it crashed, reported false or sent no count, the
  // peak stays -1.
  if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
      heard)
    result.peakKilobytes = usage.ru_maxrss;
  const std::string log = readFile(logPath);
  result.loggedLines = std::count(log.begin(), log.end(), '\n');
  return result;
}

TEST_F(Screen, TextWrapsAfterTheLastWholeGlyphAndTakesAccentedLetters)
{
  play([] {
    screen_fill(0);
    // Glyphs are 6 wide, so Z starts at 65 * 6 = 390 and ends at 396. W would reach 402 on a
    // screen 400 wide, and moves to the next line, 10 lower.
    text_draw_opaque(0, 220, (std::string(65, '.') + "ZW").c_str(), white, 1);
    // Two-byte UTF-8 letters turn into single Latin-1 ones, and the lone lead byte at the end is
    // kept as it is. text_draw, in the next line, shows both bytes separately.
    text_draw_over(10, 50, "caf\xC3\xA9 \xC2\xB0 \xC3", white);
    text_draw(10, 70, "\xC3\xA9", white);
    screen_flip();
    EXPECT_EQ(find("Z").value().x, 390);
    EXPECT_EQ(find("W").value().y, 230);
    EXPECT_TRUE(find("caf\xE9 \xB0 \xC3"));
    EXPECT_EQ(find("\xC3\xA9").value().y, 70);
    // This corner of the glyph is not part of the letter. It shows the background picture although
    // the screen was filled with 0.
    EXPECT_EQ(pixelAt(10, 50), background_pixel(10, 50));
  });
}

TEST_F(Screen, DrawingClipsAtAllFourEdges)
{
  play([] {
    const auto paintedPixels = [] {
      screen_flip();
      // The reference is to the pixels on show, so clearing the drawing buffer for the next shape
      // does not disturb the count.
      const auto& pixels = ScriptedPlatform::shownPixels();
      screen_fill(0);
      return pixels.size() - std::count(pixels.begin(), pixels.end(), 0);
    };
    // The count is dropped. This call just clears away what the menu had drawn.
    paintedPixels();
    // Shapes reach over 6 by 10 pixels, of which 3 by 5 are on the screen at each corner. A filled
    // glyph cell therefore shows 15, and an outline two edges that share a pixel, 3 + 5 - 1 = 7.
    for (const point at : {point{-3, -5}, {397, -5}, {-3, 235}, {397, 235}}) {
      screen_draw_glyph(at.x, at.y, white, 1, 'M', true, true);
      EXPECT_EQ(paintedPixels(), 15u);
      screen_rect_fill(at.x, at.y, 5, 9, white, rect_xor);
      EXPECT_EQ(paintedPixels(), 14u);
      screen_rect_outline(at.x, at.y, 5, 9, white, rect_set);
      EXPECT_EQ(paintedPixels(), 7u);
    }
    for (int line = 0; line < 50; ++line)
      debug_log("file", line, "text");
    screen_flip();
    EXPECT_EQ(find("file:44 text").value().y, 10);
  });
}

TEST_F(Screen, AnyPngGivesAPictureOrAPlainFailure)
{
  // Red F8 keeps its upper five bits as F800 and blue 80 becomes 10, which makes F810. A grey of
  // 80 fills all three parts and gives 8410. The 16-bit case has odd low bytes, which must be
  // dropped.
  const std::string rgb = pngBytes({2, 8}, {'\xF8', 0, '\x80'});
  const struct
  {
    const char* what;
    std::string file;
    int pixel; // -1: refused
  } cases[] = {
      {"RGB", rgb, 0xF810},
      {"RGBA", pngBytes({6, 8}, {'\xF8', 0, '\x80', '\xFF'}), 0xF810},
      {"16 bits", pngBytes({2, 16}, {'\xF8', 1, 0, 2, '\x80', 3}), 0xF810},
      {"interlaced", pngBytes({2, 8, true}, {'\xF8', 0, '\x80'}), 0xF810},
      {"palette", pngBytes({3, 1}, {'\x80'}, {0, 0, 0, '\xF8', 0, '\x80'}), 0xF810},
      {"grey", pngBytes({0, 8}, {'\x80'}), 0x8410},
      {"grey with alpha", pngBytes({4, 8}, {'\x80', '\xFF'}), 0x8410},
      {"grey with a clear shade", pngBytes({0, 8}, {'\x80'}).insert(33, pngChunk("tRNS", {0, 0})),
       0x8410},
      {"cut short", rgb.substr(0, 45), -1},
      {"cut short in a chunk's check sum",
       pngBytes({0, 8, false, 4, 3}, {'\x80'}).insert(33, pngChunk("tRNS", {0, 0})).substr(0, 46),
       -1},
      {"huge", pngBytes({2, 8, false, 1000000, 1000000}, "xyz"), -1},
      {"no rows", pngBytes({2, 8, false, 100, 100}, "xyz"), -1},
      {"no PNG", "GIF89a and so on, and so on, and so on", -1},
  };
  play([&] {
    const surface_handle target(surface_create(140, 100));
    for (const auto& c : cases) {
      writeFile("test.png", c.file);
      // Filled with 1 beforehand, so a refused file must be seen to leave the surface alone, and
      // an accepted one to change a single pixel.
      SDL_FillRect(target.get(), nullptr, 1);
      EXPECT_EQ(png_load_surface(target.get(), "test.png"), c.pixel >= 0) << c.what;
      EXPECT_EQ(surface_row(target.get(), 0)[0], c.pixel >= 0 ? c.pixel : 1) << c.what;
      EXPECT_EQ(surface_row(target.get(), 0)[1], 1) << c.what;

      screen_fill(1);
      // A refused file yields a null picture, and blitting that has to draw nothing.
      screen_blit_at(0, 0, png_load_picture("test.png").get());
      EXPECT_EQ(*screen_pixel_at(0, 0), c.pixel >= 0 ? c.pixel : 1) << c.what;
    }
    EXPECT_FALSE(png_load_surface(target.get(), "splash.png")) << "larger than the surface";
  });
}

TEST_F(Screen, NoChunkCostsMoreThanTheFileHolds)
{
  // Each chunk is 1 KB, and becomes 1 MB of text. The pictures have alpha or a clear shade, so
  // that loading them needs no display.
  const std::string inflatingChunk =
      pngChunk("zTXt", std::string("a\0\0", 3) + compressed(std::string(1 << 20, ' ')));
  const std::string rgba = pngBytes({6, 8}, {'\xF8', 0, '\x80', '\xFF'});
  const std::string greyRow("\0\x80\x80\x80\x80", 5); // a filter byte and four pixels
  // pngBytes puts in the first row's filter byte itself, so the one at the front is taken off
  // here.
  const std::string grey = pngBytes({0, 8, false, 4, 3}, (greyRow + greyRow + greyRow).substr(1));
  const std::string clearShade = pngChunk("tRNS", {0, 0});
  // The position must be a boundary between chunks: 33 is right behind the header, and 12 from the
  // end is right before the closing chunk.
  const auto withChunks = [](std::string file, std::size_t at, const std::string& chunk,
                             int count) {
    std::string chunks;
    for (int copy = 0; copy < count; ++copy)
      chunks += chunk;
    return file.insert(at, chunks);
  };
  // 1024x1024 pixels of 8-bit RGBA but for one byte of the header's data, and zeros that fill the
  // rows almost to their end.
  const auto impossibleHeaderAndZeros = [](int at, char value) {
    // A row takes 1 + 4096 bytes, so 1024 rows need 4195328, and the 4194304 zeros fall 1024
    // short.
    return withHeaderByte(pngBytes({6, 8, false, 1024, 1024}, ""), at, value).substr(0, 33) +
           pngChunk("IDAT", compressed(std::string(4 << 20, '\0'))) + pngChunk("IEND", "");
  };
  // A 1024x1024 picture of 16-bit RGBA stored as it is, and room for its other chunks.
  constexpr std::size_t largestFile = 9 << 20;
  // A chunk has 12 bytes besides its data, so the file comes out at exactly the size asked for.
  const auto ofSize = [&](std::size_t size) {
    return withChunks(rgba, 33, pngChunk("tEXt", std::string(size - rgba.size() - 12, 'a')), 1);
  };
  // The chunk counts keep below the size limit, so that something else has to stop the reading:
  // 786000 empty chunks of 12 bytes are 9432000, just under the 9437184 of largestFile.
  const struct
  {
    const char* what;
    std::string file;
    bool loads;
  } cases[] = {
      {"an iTXt chunk that claims 2 GB", pngClaimingTooMuch("iTXt", 0x7FFFFFFF), false},
      {"a zTXt chunk that claims 2 GB", pngClaimingTooMuch("zTXt", 0x7FFFFFFF), false},
      {"a tEXt chunk that claims 2 GB", pngClaimingTooMuch("tEXt", 0x7FFFFFFF), false},
      {"an iTXt chunk that claims 256 MB", pngClaimingTooMuch("iTXt", 0x10000000), false},
      {"text that inflates to 100 MB", withChunks(rgba, 33, inflatingChunk, 100), true},
      {"pixel data that inflates to 1 MB past its rows",
       rgba.substr(0, 33) + pngChunk("IDAT", compressed(std::string(5 + (1 << 20), '\0'))) +
           pngChunk("IEND", ""),
       false},
      {"a clear shade given twice", withChunks(grey, 33, clearShade, 2), true},
      {"a clear shade, then 786,000 empty ones",
       withChunks(withChunks(grey, 33, clearShade, 1), 33 + clearShade.size(), pngChunk("tRNS", ""),
                  786000),
       false},
      {"200,000 palettes after the pixel data",
       withChunks(rgba, rgba.size() - 12, pngChunk("PLTE", {0, 0, 0}), 200000), false},
      {"a bit depth of 255 and 4 MB of zeros", impossibleHeaderAndZeros(8, char(255)), false},
      {"a compression method of 1 and 4 MB of zeros", impossibleHeaderAndZeros(10, 1), false},
      {"a filter method of 1 and 4 MB of zeros", impossibleHeaderAndZeros(11, 1), false},
      {"interlace method 2 and 4 MB of zeros", impossibleHeaderAndZeros(12, 2), false},
      {"a file of the largest size", ofSize(largestFile), true},
      {"a file a byte larger", ofSize(largestFile + 1), false},
  };
  // Four warnings and the error that ends the reading, in each of the two loads.
  constexpr std::size_t fewLines = 10;
  // Made before any fork, so each child paints its own copy and the parent's stays as it is.
  SDL_Surface* target = SDL_CreateRGBSurface(0, 140, 100, 16, 0xF800, 0x7E0, 0x1F, 0);
  // The peak of a child that does nothing, which covers the memory inherited from this process.
  const long idle = childCost([] { return true; }, home.path("log")).peakKilobytes;
  for (const auto& c : cases) {
    writeFile(home.path("test.png"), c.file);
    // Both ways of loading must agree with the table. If one does not, the work is false and the
    // peak of -1 fails the lower bound below.
    const cost load = childCost(
        [&] {
          const bool picture = png_load_picture(home.path("test.png").c_str()) != nullptr;
          return picture == c.loads &&
                 png_load_surface(target, home.path("test.png").c_str()) == c.loads;
        },
        home.path("log"));
    // Each of the two loads holds the whole file, and under a sanitizer the first one's memory is
    // not yet given back when the second one begins.
    const long heldFiles = 2 * long(c.file.size() / 1024);
    // For the largest file this allows 18 MB for the two copies and 8 MB for everything else, on
    // top of the idle child.
    EXPECT_THAT(load.peakKilobytes,
                testing::AllOf(testing::Ge(0), testing::Lt(idle + heldFiles + 8 * 1024)))
        << c.what;
    EXPECT_LE(load.loggedLines, fewLines) << c.what;
    // The limit is on both loads together, so not even one of the 1 MB texts may be inflated by
    // the program.
    EXPECT_LT(load.inflatedBytes, 1u << 20) << c.what;
  }
  SDL_FreeSurface(target);

  // Valid pictures that the limits must not turn away. Sizes of 13x7 and 1x1 leave some interlace
  // passes with uneven rows or none, and the last file spreads its data over as many chunks as it
  // has bytes.
  const struct
  {
    int width, height;
    bool interlaced, inBytes;
  } libpngPictures[] = {
      {1024, 1024, false, false}, {1024, 1024, true, false}, {13, 7, true, false},
      {1, 1, true, false},        {64, 64, true, true},
  };
  for (const auto& [width, height, interlaced, inBytes] : libpngPictures) {
    const std::string file = pngFromLibpng(width, height, interlaced);
    writeFile(home.path("test.png"), inBytes ? withPixelDataInBytes(file) : file);
    EXPECT_TRUE(png_load_picture(home.path("test.png").c_str()))
        << width << "x" << height << (interlaced ? ", interlaced" : "")
        << (inBytes ? ", pixel data a byte to a chunk" : "");
  }
}

TEST_F(Screen, APictureLoadsWhenItsHeaderIsOneThatLibpngReads)
{
  // libpng's simplified reader is the judge here. It looks at the header without decoding pixels,
  // refuses an image whose version is not set, and needs the free call after a success.
  const auto libpngReads = [](const std::string& file) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_memory(&image, file.data(), file.size());
    png_image_free(&image);
    return read;
  };
  std::vector<std::string> files;
  for (int colourType = 0; colourType < 8; ++colourType) {
    // Colour types 1, 5 and 7 do not exist, so they get no channels and no pixel data.
    const int channels = std::array{1, 0, 3, 1, 2, 0, 4, 0}[colourType];
    for (int bitDepth : {0, 1, 2, 3, 4, 5, 8, 12, 16, 32, 255}) {
      for (bool interlaced : {false, true}) {
        // Bits are rounded up to whole bytes: one grey pixel of 1 bit takes 1 byte, and an RGB
        // pixel of 8 bits takes 3.
        const std::string pixel((channels * bitDepth + 7) / 8, '\0');
        // A palette picture needs a palette to be valid, so type 3 gets a single black entry.
        files.push_back(pngBytes({char(colourType), char(bitDepth), interlaced}, pixel,
                                 colourType == 3 ? std::string(3, '\0') : ""));
      }
    }
  }
  const std::string rgb = pngBytes({2, 8}, {'\xF8', 0, '\x80'});
  // These start from a picture that loads, so the changed method is the sole reason for a refusal.
  for (const auto& [at, value] : {std::pair(10, 1), {11, 1}, {12, 2}})
    files.push_back(withHeaderByte(rgb, at, value));

  SDL_Surface* target = SDL_CreateRGBSurface(0, 140, 100, 16, 0xF800, 0x7E0, 0x1F, 0);
  int loaded = 0;
  for (const std::string& file : files) {
    writeFile(home.path("test.png"), file);
    const bool loads = png_load_surface(target, home.path("test.png").c_str());
    EXPECT_EQ(loads, libpngReads(file)) << "header " << testing::PrintToString(file.substr(16, 13));
    loaded += loads;
  }
  SDL_FreeSurface(target);
  // Grey has five depths, RGB two, palette four, and the two kinds with alpha two each. The count
  // catches a loader and a judge that agree by refusing everything.
  EXPECT_EQ(loaded, 2 * 15) << "the fifteen kinds of pixel that PNG has, plain and interlaced";
}

TEST_F(Screen, APictureIsTheFileAsItWasWhenItWasOpened)
{
  play([] {
    writeFile("test.png", pngBytes({2, 8}, {'\xF8', 0, '\x80'}));
    writeFile("green.png", pngBytes({2, 8}, {0, '\xFC', 0}));
    // Armed after both files are written, so that the loader's opening is the one that sets it
    // off.
    replaceOnOpening = {"test.png", "green.png"};
    screen_fill(1);
    screen_blit_at(0, 0, png_load_picture("test.png").get());
    // The first file's colour. The green replacement would give 07E0.
    EXPECT_EQ(*screen_pixel_at(0, 0), 0xF810);
    EXPECT_TRUE(replaceOnOpening.path.empty()) << "the file was replaced";
  });
}

TEST_F(Screen, ASmallPaletteBackgroundServesAndTheRestIsBlack)
{
  // A single pixel whose one bit selects the second palette entry, F8 00 80. It has to be in the
  // home before the program starts.
  home.write("background.png", pngBytes({3, 1}, {'\x80'}, {0, 0, 0, '\xF8', 0, '\x80'}));
  play([] {
    EXPECT_TRUE(find("Load Rom"));
    EXPECT_EQ(pixelAt(0, 0), 0xF810);
    // Lies outside the 1x1 picture, where the screen must be black and not hold leftover memory.
    EXPECT_EQ(pixelAt(50, 105), 0);
  });
}

} // namespace
