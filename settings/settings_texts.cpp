#include "settings/settings_texts.h"

#include <wx/intl.h>

#include "ui/text/number_text.h"
#include "settings/slot_values.h"

wxString slot_label(int slot)
{
    return wxString::FromUTF8(SLOT_LABEL_WORD) + format_integer(slot);
}

int slot_number_of_label(const wxString& text)
{
    wxString rest = text;
    rest.Replace(wxString::FromUTF8(SLOT_LABEL_WORD), wxEmptyString, true);
    const std::string digits = rest.ToStdString(wxConvUTF8);
    double number = 0;
    // Keeps a text without a number apart from slot 0, as field_integer returns 0 for both.
    if (!parse_leading_number(digits, number))
        return -1;
    return field_integer(digits);
}

wxString item_selection_text(int item)
{
    wxString text = wxGetTranslation(ITEM_SELECTION_FORMAT);
    text.Replace("{n}", format_integer(item - 5));
    text.Replace("{i}", format_integer(item));
    return text;
}
