#pragma once

// The text editor's commands. They act at the cursor of an editor that is set up. A command that
// would pass the limits of the text is refused as a whole and changes nothing.

#include <vector>

#include "frontend/editor_text.hxx"

// A chunk keeps the break that followed it, so that a pasted paragraph is one paragraph again.
using editor_clip_chunk = editor_line;
extern std::vector<editor_clip_chunk> editor_clipboard;

// Carries out a code of the on-screen keyboard: backspace, new line, tab, clear line, top of the
// text, or a character. Other codes do nothing.
void editor_handle_key_code(int code);

// Movement

void editor_cursor_up();
void editor_cursor_down();
void editor_cursor_left();
void editor_cursor_right();
void editor_page_up();
void editor_page_down();
void editor_word_left();
void editor_word_right();
void editor_line_start();
void editor_line_end();
void editor_text_top();
void editor_text_bottom();

// Editing

void editor_type_char(int ch);
void editor_new_line();
void editor_backspace();
void editor_delete_forward();
void editor_clear_line();
void editor_reflow_current();

// Blocks

// The caller waits for the buttons' release, or a held button would toggle it again.
void editor_toggle_marking();
int editor_has_block();
bool editor_in_block(int line, int column);
void editor_copy_block();
void editor_cut_block();
void editor_paste();
void editor_clear_clipboard();

// The steps that the commands are made of. False means refused, with nothing changed.

bool editor_insert_char_at(int line, int column, int ch);
bool editor_split_line(int index, int column);
bool editor_join_lines(int index);
void editor_delete_char_at(int column);
void editor_delete_char_before(int column);
void editor_delete_range(editor_line* line, int from, int to);
void editor_extend_block();
void editor_clip_append(const editor_line* line, int from, int to);
bool editor_reflow(int index);
bool editor_reflow_if_wrapping();

// Wraps the work buffer into lines that take the place of `replaced` lines at index, and puts the
// cursor at cursor_offset in them unless that is negative. Answers the index after the last line
// made, which is index itself when they do not fit.
int editor_wrap_text(int index, int cursor_offset, int replaced = 0);
