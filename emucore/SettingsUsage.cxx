/*
 * Prints the command line help as one fixed block of text. parseArguments calls it on -help and
 * then returns false, so that the program stops after the text. Nothing here is derived from the
 * table of defaults or from checkRanges, so the ranges and choices named in the text have to be
 * kept in step with those by hand.
 */
#include "emucore/Settings.hxx"

#include <iostream>

// Uses no member data, so it prints the same text whatever has been stored or loaded. Options
// shown with a value column take the next argument as their value; the two without one,
// listrominfo and help, are handled by parseArguments on their own.
void Settings::printUsage() const
{
  // The raw string prints its line breaks and columns as they stand here, and the break right
  // after the opening bracket gives a leading blank line.
  std::cout << R"(
Velmar version 2.2

Usage: velmar [options ...] romfile
       Run without any options or romfile to use the ROM launcher

Valid options are:

  -video        <type>         Type is one of the following:
                 soft            SDL software mode
  -zoom         <size>         Makes window be 'size' times normal
  -fullscreen   <1|0>          Play the game in fullscreen mode
  -center       <1|0>          Centers game window (if possible)
  -grabmouse    <1|0>          Keeps the mouse in the game window
  -palette      <original|     Use the specified color palette
                 standard|
                 z26>
  -framerate    <number>       Display the given number of frames per second
  -ppblend      <number>       Set blending for phosphor effect, if enabled (0-100)

  -sound        <1|0>          Enable sound generation
  -channels     <1|2>          Enable mono or stereo sound
  -fragsize     <number>       The size of sound fragments (must be a power of two)
  -freq         <number>       Set sound sample output frequency (0 - 48000)
  -tiafreq      <number>       Set sound sample generation frequency (0 - 48000)
  -volume       <number>       Set the volume (0 - 100)
  -clipvol      <1|0>          Enable volume clipping (eliminates popping)

  -cheat        <code>         Use the specified cheatcode (see manual for description)
  -showinfo     <1|0>          Shows some game info
  -paddle       <0|1|2|3>      Indicates which paddle the mouse should emulate
  -sa1          <left|right>   Velmardaptor 1 emulates specified joystick port
  -sa2          <left|right>   Velmardaptor 2 emulates specified joystick port
  -joymouse     <1|0>          Enable mouse emulation using joystick in GUI
  -p1speed      <number>       Speed of emulated mouse movement for paddle 1 (0-100)
  -p2speed      <number>       Speed of emulated mouse movement for paddle 2 (0-100)
  -p3speed      <number>       Speed of emulated mouse movement for paddle 3 (0-100)
  -p4speed      <number>       Speed of emulated mouse movement for paddle 4 (0-100)
  -pthresh      <number>       Set threshold for eliminating paddle jitter
  -tiadefaults  <1|0>          Use TIA positioning defaults instead of enhanced values
  -listrominfo                 Display contents of velmar.pro, one line per ROM entry
  -help                        Show the text you're now reading

)";
}
