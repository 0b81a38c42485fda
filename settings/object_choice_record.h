#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The children of one object of kind 2, split by their child flag, from which the settings
// dialog's grids offer a child; used and free are scratch lists of the choice builder.
struct ObjectChoiceRecord {
    wxString name;
    wxArrayString first_children;   // child flag not 0
    wxArrayString second_children;  // child flag 0
    wxArrayString used_children;
    wxArrayString free_children;
};
