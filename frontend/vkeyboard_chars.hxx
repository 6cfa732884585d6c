#pragma once

// What the on-screen keyboard answers besides printable characters.
enum vkeyboard_code
{
  vkey_none = 0,
  vkey_select = 1, // the handheld's own SELECT and START buttons; in no cell
  vkey_start = 2,
  vkey_backspace = 9,
  vkey_new_line = 10,
  vkey_tab = 14,
  vkey_clear_line = 17,
  vkey_top = 18,
  vkey_left_diff_a = 23,
  vkey_left_diff_b = 24,
  vkey_right_diff_a = 25,
  vkey_right_diff_b = 26,
  vkey_unused = 27, // nothing reacts to it
  vkey_console_select = 28,
  vkey_console_reset = 29
};

// [set][row * 3 + column][button]: what X, Y, B and A type in a cell, then a terminating 0.
// The default skin's labels are drawn from this table (tools/artwork).
// clang-format off
inline constexpr int vkeyboard_chars[4][9][5] = {
  { // letters
    {',', 'a', 'b', 'c'},  {'.',            'd', 'e', 'f'},  {'!', 'g', 'h', 'i'},
    {'-', 'j', 'k', 'l'},  {vkey_backspace, 'm', ' ', 'n'},  {'|', 'o', 'p', 'q'},
    {'(', 'r', 's', 't'},  {':',            'u', 'v', 'w'},  {')', 'x', 'y', 'z'},
  },
  { // letters, R held
    {'^', 'A', 'B', 'C'},  {'\\',           'D', 'E', 'F'},  {'*', 'G', 'H', 'I'},
    {'_', 'J', 'K', 'L'},  {vkey_backspace, 'M', ' ', 'N'},  {'"', 'O', 'P', 'Q'},
    {'=', 'R', 'S', 'T'},  {';',            'U', 'V', 'W'},  {'/', 'X', 'Y', 'Z'},
  },
  { // digits and commands
    {vkey_left_diff_b,    vkey_none,       vkey_left_diff_a,  '1'}, // top row
    {vkey_none,           vkey_none,       vkey_unused,       '2'},
    {vkey_right_diff_b,   vkey_none,       vkey_right_diff_a, '3'},
    {vkey_tab,            vkey_none,       vkey_none,         '4'}, // middle row
    {vkey_backspace,      vkey_clear_line, ' ',               '5'},
    {vkey_new_line,       vkey_none,       vkey_top,          '6'},
    {vkey_console_reset,  vkey_none,       vkey_none,         '7'}, // bottom row
    {vkey_console_select, vkey_none,       vkey_none,         '8'},
    {vkey_none,           vkey_none,       '0',               '9'},
  },
  { // digits, R held: symbols
    {',', '(', '.', ')'},  {'"',            '<',       '\'', '>'},        {'-', '[',  '_', ']'},
    {'!', '{', '?', '}'},  {vkey_backspace, vkey_none, ' ',  vkey_none},  {'+', '\\', '=', '/'},
    {':', '@', ';', '#'},  {'~',            '$',       '`',  '%'},        {'*', '^',  '|', '&'},
  },
};
// clang-format on
