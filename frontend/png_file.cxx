#include "frontend/png_file.hxx"

#include <SDL_image.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include "common/Assert.hxx"
#include "common/DraftFile.hxx"
#include "frontend/files.hxx"

namespace {

// Far more than the screen shows, yet little enough for the handheld's memory.
constexpr int max_picture_side = 1024;

// A picture of that size in 16-bit RGBA, the widest pixels, stored without compression, with room
// for its other chunks.
constexpr std::size_t max_file_size = 8 * max_picture_side * max_picture_side + (1 << 20);

using png_file_bytes = std::vector<png_byte>;

// The chunks that the decoders use: the critical ones, and the transparency. The others, text and
// colour profiles among them, are dropped before either decoder sees them: libpng asks for the
// memory that a chunk claims before it finds that the file ends sooner, and it may inflate
// gigabytes of compressed text only to throw them away.
bool is_used_chunk(const png_byte* type)
{
  const bool is_critical = !(type[0] & 0x20);
  return is_critical || std::memcmp(type, "tRNS", 4) == 0;
}

// The kinds of pixel by colour type: how many samples each has, and the bit depths it may have
// (bit n for depth n). Types 1 and 5 do not exist.
struct pixel_kind
{
  int channels;
  uInt32 depths;
};
constexpr uInt32 depths_1_to_8 = 1 << 1 | 1 << 2 | 1 << 4 | 1 << 8;
constexpr pixel_kind pixel_kinds[] = {
    {1, depths_1_to_8 | 1 << 16}, // grey
    {0, 0},
    {3, 1 << 8 | 1 << 16}, // red, green and blue
    {1, depths_1_to_8},    // palette index
    {2, 1 << 8 | 1 << 16}, // grey and alpha
    {0, 0},
    {4, 1 << 8 | 1 << 16}, // red, green, blue and alpha
};

// Whether the header describes pixels that PNG has: a bit depth that the colour type allows, the
// one compression and filter method, and interlace none or Adam7.
bool is_possible_header(const png_byte* header)
{
  const int bit_depth = header[8];
  const int colour_type = header[9];
  return colour_type < 7 && bit_depth <= 16 && (pixel_kinds[colour_type].depths >> bit_depth & 1) &&
         header[10] == 0 && header[11] == 0 && header[12] <= 1;
}

// How many bytes the rows of a possible header inflate to: a filter byte and the pixels for each
// row, or for each row of each of the seven passes of an interlaced picture.
std::size_t inflated_rows_size(const png_byte* header)
{
  ALWAYS_ASSERT(is_possible_header(header));
  const uInt32 width = png_get_uint_32(header);
  const uInt32 height = png_get_uint_32(header + 4);
  const int bit_depth = header[8];
  const int channels = pixel_kinds[header[9]].channels;
  const bool interlaced = header[12] != 0;

  struct pass
  {
    uInt32 x, y, x_step, y_step;
  };
  // The seven passes, then the whole picture at once.
  constexpr pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}, {0, 0, 1, 1}};
  const auto count = [](uInt32 size, uInt32 start, uInt32 step) {
    return size > start ? (size - start + step - 1) / step : 0;
  };
  std::size_t total = 0;
  for (int index = interlaced ? 0 : 7; index < (interlaced ? 7 : 8); ++index) {
    const pass& p = passes[index];
    const std::size_t columns = count(width, p.x, p.x_step);
    if (columns > 0)
      total += count(height, p.y, p.y_step) * (1 + (columns * bit_depth * channels + 7) / 8);
  }
  return total;
}

// Inflates the pixel data, chunk by chunk, only to count it. libpng inflates whatever follows the
// last row to its end only to warn of it, and zeros inflate a thousandfold, so data that comes to
// more than the rows need is refused.
class pixel_data_meter
{
public:
  explicit pixel_data_meter(std::size_t limit) : my_limit(limit)
  {
    my_is_open = inflateInit(&my_stream) == Z_OK;
  }
  ~pixel_data_meter()
  {
    if (my_is_open)
      inflateEnd(&my_stream);
  }
  pixel_data_meter(const pixel_data_meter&) = delete;
  pixel_data_meter& operator=(const pixel_data_meter&) = delete;

  // False once the data has come to more than the limit. A damaged stream is left to libpng.
  bool take(png_byte* data, uInt32 length)
  {
    my_stream.next_in = data;
    my_stream.avail_in = length;
    while (my_is_open && my_status == Z_OK && my_stream.avail_in > 0) {
      png_byte scratch[4096];
      my_stream.next_out = scratch;
      my_stream.avail_out = sizeof scratch;
      my_status = inflate(&my_stream, Z_NO_FLUSH);
      if (my_stream.total_out > my_limit)
        return false;
    }
    return !my_is_open || my_stream.total_out <= my_limit;
  }

private:
  const std::size_t my_limit;
  z_stream my_stream = {};
  bool my_is_open = false;
  int my_status = Z_OK;
};

// Keeps only the chunks that are used, up to the end chunk. False when a chunk claims more than
// what is left of the file, the pixel data inflates to more than the rows need, or there is no end
// chunk.
bool keep_used_chunks(png_file_bytes& bytes)
{
  pixel_data_meter pixel_data(inflated_rows_size(&bytes[16]));
  std::size_t kept = 8; // the signature
  for (std::size_t at = kept; bytes.size() - at >= 12;) {
    const png_uint_32 length = png_get_uint_32(&bytes[at]);
    if (length > bytes.size() - at - 12)
      return false;
    const std::size_t chunk_size = 12 + std::size_t(length);
    const png_byte* type = &bytes[at + 4];
    if (std::memcmp(type, "IDAT", 4) == 0 && !pixel_data.take(&bytes[at + 8], length))
      return false;
    const bool is_end = std::memcmp(type, "IEND", 4) == 0;
    if (is_used_chunk(type)) {
      std::memmove(&bytes[kept], &bytes[at], chunk_size);
      kept += chunk_size;
    }
    if (is_end) {
      bytes.resize(kept);
      return true;
    }
    at += chunk_size;
  }
  return false;
}

// The used chunks of a regular file, read through one opening. Empty when the file cannot be read,
// is larger than `max_file_size`, its header does not say that it is a PNG of at most that size
// with pixels that PNG has, or its chunks do not fit in it.
png_file_bytes read_png_file(const char* path, uInt32 max_width, uInt32 max_height)
{
  const file_handle file = file_open(path);
  struct stat status;
  if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size < 33 || status.st_size > off_t(max_file_size))
    return {};
  png_file_bytes bytes(status.st_size);
  if (std::fread(bytes.data(), bytes.size(), 1, file.get()) != 1 ||
      png_sig_cmp(bytes.data(), 0, 8) != 0 || std::memcmp(&bytes[12], "IHDR", 4) != 0 ||
      png_get_uint_32(&bytes[16]) > max_width || png_get_uint_32(&bytes[20]) > max_height ||
      !is_possible_header(&bytes[16]) || !keep_used_chunks(bytes))
    return {};
  return bytes;
}

// libpng warns of each chunk that is out of place or repeated, and reads on, so a file of a million
// such chunks would cost a million lines in the log. More warnings than this end the reading.
constexpr int max_warnings = 4;

struct png_source
{
  const png_file_bytes& bytes;
  std::size_t read = 0;
  int warnings = 0;
};

void log_warning(png_structp png, png_const_charp message)
{
  if (++static_cast<png_source*>(png_get_error_ptr(png))->warnings > max_warnings)
    png_error(png, "too many warnings");
  std::fprintf(stderr, "libpng warning: %s\n", message);
}

void read_from_source(png_structp png, png_bytep out, png_size_t count)
{
  png_source& source = *static_cast<png_source*>(png_get_io_ptr(png));
  if (count > source.bytes.size() - source.read)
    png_error(png, "the file ends too soon");
  std::memcpy(out, source.bytes.data() + source.read, count);
  source.read += count;
}

// Makes every kind of PNG into rows of blue, green and red bytes. libpng reports a failure by a
// jump back to here, so nothing in this function may need destroying.
bool read_bgr_rows(png_structp png, png_infop info, png_source& source)
{
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_set_read_fn(png, &source, read_from_source);
  png_read_png(png, info,
               PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_PACKING | PNG_TRANSFORM_EXPAND |
                   PNG_TRANSFORM_GRAY_TO_RGB | PNG_TRANSFORM_BGR,
               nullptr);
  return true;
}

// Reads the whole picture; `use` sees the rows while they last.
bool decode(const png_file_bytes& bytes, const std::function<void(png_structp, png_infop)>& use)
{
  png_source source{bytes};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, nullptr, log_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool read = info && read_bgr_rows(png, info, source);
  if (read)
    use(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
  return read;
}

void copy_rows(png_structp png, png_infop info, SDL_Surface* target)
{
  const int pixel_size = png_get_channels(png, info); // an alpha byte is passed over
  for (uInt32 y = 0; y < png_get_image_height(png, info); ++y) {
    const png_byte* bgr = png_get_rows(png, info)[y];
    for (uInt32 x = 0; x < png_get_image_width(png, info); ++x, bgr += pixel_size)
      surface_row(target, y)[x] = SDL_MapRGB(target->format, bgr[2], bgr[1], bgr[0]);
  }
}

// Of a grey picture with one transparent shade SDL_image makes pairs of a grey and an alpha byte,
// and labels them red and green.
SDL_Surface* from_grey_and_alpha(const SDL_Surface* pairs)
{
  SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SRCALPHA, pairs->w, pairs->h, 32, 0xFF0000,
                                              0xFF00, 0xFF, 0xFF000000);
  for (int y = 0; picture && y < pairs->h; ++y) {
    const uInt8* pair = static_cast<uInt8*>(pairs->pixels) + y * pairs->pitch;
    uInt32* row = static_cast<uInt32*>(picture->pixels) + y * (picture->pitch / 4);
    for (int x = 0; x < pairs->w; ++x, pair += 2)
      row[x] = SDL_MapRGBA(picture->format, pair[0], pair[0], pair[0], pair[1]);
  }
  return picture;
}

// The bits that the display lacks stay 0.
std::vector<png_byte> rgb_bytes(const SDL_Surface* source)
{
  const SDL_PixelFormat& format = *source->format;
  std::vector<png_byte> bytes;
  bytes.reserve(3 * source->w * source->h);
  for (int y = 0; y < source->h; ++y) {
    for (int x = 0; x < source->w; ++x) {
      const uInt16 pixel = surface_row(source, y)[x];
      bytes.push_back((pixel & format.Rmask) >> format.Rshift << format.Rloss);
      bytes.push_back((pixel & format.Gmask) >> format.Gshift << format.Gloss);
      bytes.push_back((pixel & format.Bmask) >> format.Bshift << format.Bloss);
    }
  }
  return bytes;
}

} // namespace

surface_handle png_load_picture(const char* path)
{
  // SDL_image takes a short read for a whole one, so on a file that ends too soon libpng would
  // read stale bytes for ever. So the bytes it gets are the ones that libpng's own reader, which
  // refuses such a file, has just read through.
  const png_file_bytes bytes = read_png_file(path, max_picture_side, max_picture_side);
  if (bytes.empty() || !decode(bytes, [](png_structp, png_infop) {}))
    return nullptr;
  surface_handle picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), 1));
  if (picture && picture->format->BytesPerPixel == 2)
    picture.reset(from_grey_and_alpha(picture.get()));

  // In the display's format a blit is a plain copy, but that format has no room for alpha.
  if (picture && picture->format->Amask == 0 && !(picture->flags & SDL_SRCCOLORKEY))
    picture.reset(SDL_ConvertSurface(picture.get(), screen_surface->format, SDL_SWSURFACE));
  return picture;
}

int png_load_surface(SDL_Surface* target, const char* path)
{
  return png_decode_into(target, path);
}

int png_decode_into(SDL_Surface* target, const char* path)
{
  const png_file_bytes bytes = read_png_file(path, target->w, target->h);
  return !bytes.empty() &&
         decode(bytes, [&](png_structp png, png_infop info) { copy_rows(png, info, target); });
}

int png_save(SDL_Surface* source, const char* path)
{
  png_image image = {};
  image.version = PNG_IMAGE_VERSION;
  image.width = source->w;
  image.height = source->h;
  image.format = PNG_FORMAT_RGB;

  DraftFile draft(path);
  return draft.stream() &&
         png_image_write_to_stdio(&image, draft.stream(), 0, rgb_bytes(source).data(), 0,
                                  nullptr) &&
         draft.commit();
}
