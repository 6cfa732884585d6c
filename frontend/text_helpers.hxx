#pragma once

// Small helpers for the front end's texts. Letter case is ASCII's, whatever the locale.

#include <cstdio>
#include <string>

#include "common/Types.hxx"

inline char upper_case(char ch)
{
  return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

inline std::string upper_case(std::string text)
{
  for (char& ch : text)
    ch = upper_case(ch);
  return text;
}

inline bool equal_ignoring_case(const std::string& a, const std::string& b)
{
  return a.size() == b.size() && upper_case(a) == upper_case(b);
}

// Exactly `width` bytes: cut, or filled up with blanks.
inline std::string text_pad(std::string text, int width)
{
  text.resize(width, ' ');
  return text;
}

// The character of a two-byte UTF-8 form of U+0080 to U+00FF, which the fonts have; otherwise 0.
inline int text_utf8_pair(uInt8 lead, uInt8 next)
{
  return lead == 0xC2 ? next : lead == 0xC3 ? next | 0x40 : 0;
}

// At least that many digits, in capitals.
inline std::string text_hex(unsigned value, int digits)
{
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

// As much of the text as fits, with its terminating zero.
template <std::size_t size>
void text_store(char (&field)[size], const std::string& text)
{
  field[text.copy(field, size - 1)] = '\0';
}
