/*
 * Keeps a growing list bounded: on reaching 11000 lines it drops the oldest 1000, which leaves
 * 10000.
 */
#include "tool_windows/output_history.h"

void append_output_history_line(wxArrayString& history, std::size_t& dropped, const wxString& line)
{
    history.Add(line);
    if (history.size() < MAX_OUTPUT_HISTORY_LINES + OUTPUT_HISTORY_DROP_BLOCK)
        return;
    history.RemoveAt(0, OUTPUT_HISTORY_DROP_BLOCK);
    dropped += OUTPUT_HISTORY_DROP_BLOCK;
}
