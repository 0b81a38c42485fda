#pragma once

#include <wx/arrstr.h>

#include <cstddef>

// The device's output lines kept for the command history: the newest MAX_OUTPUT_HISTORY_LINES
// and a few more. A device that talks without end must not fill the memory; the oldest lines go
// in blocks, so the cost per line stays small.
constexpr std::size_t MAX_OUTPUT_HISTORY_LINES = 10000;
constexpr std::size_t OUTPUT_HISTORY_DROP_BLOCK = 1000;

// Appends line; when the history has grown past its bound, drops its oldest block and adds the
// count of the lines dropped to dropped.
void append_output_history_line(wxArrayString& history, std::size_t& dropped, const wxString& line);
