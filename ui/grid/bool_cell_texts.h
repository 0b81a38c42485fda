#pragma once

#include <wx/string.h>

// The two one-character texts a boolean grid cell holds. The true text equals the grid library's
// own true text, so that a cell drawn as true is also edited as true.
const wxString& bool_true_text();
const wxString& bool_false_text();

// Replaces the two texts for every grid of the process.
void bool_cell_editor_set_strings(const wxString& true_text, const wxString& false_text);
