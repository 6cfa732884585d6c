/*
 * Turns the command line into an Options value in one pass from left to right. parseOptions tells
 * options from the image name and hands each option with its value to applyOption, which picks the
 * parser for that value. The parsers throw on text they cannot use, so a caller gets either a
 * complete Options or an exception.
 */
#include "tools/headless-run/Options.hxx"

#include <charconv>
#include <stdexcept>

#include "tools/headless-run/EventNames.hxx"

namespace {

const char usage[] = "usage: headless-run [OPTION]... IMAGE (--help lists the options)";

// Accepts the text only if all of it is one number in range. "12x" stops early, an empty text has
// no digits, and "-1" does not parse as unsigned, so each gives nullopt.
template <typename Number>
std::optional<Number> toNumber(const std::string& text)
{
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <typename Number>
Number parseNumber(const std::string& text)
{
  if (const auto number = toNumber<Number>(text))
    return *number;
  throw std::runtime_error("'" + text + "' is not a usable number");
}

std::string parseChoice(const std::string& text, const std::string& one, const std::string& other)
{
  if (text != one && text != other)
    throw std::runtime_error("'" + text + "' is neither " + one + " nor " + other);
  return text;
}

// Names are tried first. They start with a letter, so no number can be mistaken for one. The range
// check has to precede the cast, which would accept a number that is no code.
Event::Code parseEventCode(const std::string& text)
{
  if (const auto code = eventCodeNamed(text))
    return *code;
  if (const auto number = toNumber<uInt32>(text); number && *number < Event::CodeCount)
    return Event::Code(*number);
  throw std::runtime_error("'" + text + "' is not an event code");
}

Options::Input parseInput(const std::string& text)
{
  const std::size_t equals = text.find('=');
  // If there is no '=', the search starts at npos and finds nothing, so the one test below covers
  // both signs and their order.
  const std::size_t at = text.find('@', equals);
  if (at == std::string::npos)
    throw std::runtime_error("'" + text + "' is not of the form CODE=VALUE@FRAME");
  // In "Stick0Fire=1@30", equals is 10 and at is 12: the name is the first 10 characters, the
  // value is 1 character from 11, and the frame is the rest from 13.
  return {parseEventCode(text.substr(0, equals)),
          parseNumber<Int32>(text.substr(equals + 1, at - equals - 1)),
          parseNumber<uInt32>(text.substr(at + 1))};
}

// A repeated option replaces its earlier value, except --event, which adds to the list in
// command-line order.
void applyOption(Options& options, const std::string& name, const std::string& value)
{
  if (name == "--frames")
    options.frames = parseNumber<uInt32>(value);
  else if (name == "--cpu")
    options.cpu = parseChoice(value, "high", "low");
  else if (name == "--seed")
    options.seed = parseNumber<uInt32>(value);
  else if (name == "--type")
    options.type = value;
  else if (name == "--format")
    options.format = parseChoice(value, "NTSC", "PAL");
  else if (name == "--png")
    options.png = value;
  else if (name == "--event")
    options.inputs.push_back(parseInput(value));
  else if (name == "--save-state")
    options.saveState = value;
  else if (name == "--load-state")
    options.loadState = value;
  else
    throw std::runtime_error(usage);
}

} // namespace

// The defaults quoted here repeat the initializers in Options, so change both together. The extern
// declaration in the header gives this constant external linkage.
const char helpText[] = R"(usage: headless-run [OPTION]... IMAGE
Runs a cartridge image without a display and prints its name, digest, scheme and format, the frame
and line counts, the last frame's digest and the number of audio register writes.

  --frames N                frames to run (60)
  --cpu high|low            the cycle-exact (default) or the fast interpreter
  --seed N                  seed of the power-on contents of RAM (1)
  --type T                  force the cartridge scheme
  --format NTSC|PAL         force the television format
  --event CODE=VALUE@FRAME  set an input from that frame on, counting from 0: Stick0Fire=1@30
  --load-state FILE         before the first frame
  --save-state FILE         after the last frame
  --png FILE                write the last frame
  --bench                   also print frames per second
)";

Options parseOptions(const std::vector<std::string>& arguments)
{
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool isOption = argument.rfind("--", 0) == 0;
    // Tested before the general case because it takes no value and would otherwise swallow the
    // next argument. An option that comes last without its value falls through to the usage error,
    // as does a second image.
    if (argument == "--bench")
      options.bench = true;
    else if (isOption && i + 1 < arguments.size())
      applyOption(options, argument, arguments[++i]);
    else if (!isOption && options.image.empty())
      options.image = argument;
    else
      throw std::runtime_error(usage);
  }
  if (options.image.empty())
    throw std::runtime_error(usage);
  return options;
}
