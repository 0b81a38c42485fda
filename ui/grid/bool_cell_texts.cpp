#include "ui/grid/bool_cell_texts.h"

namespace {

// Process-wide by design: every boolean column of every grid reads and writes the same texts.
wxString& true_text_storage()
{
    static wxString text("1");
    return text;
}

wxString& false_text_storage()
{
    static wxString text("0");
    return text;
}

}  // namespace

const wxString& bool_true_text()
{
    return true_text_storage();
}

const wxString& bool_false_text()
{
    return false_text_storage();
}

void bool_cell_editor_set_strings(const wxString& true_text, const wxString& false_text)
{
    if (&true_text != &true_text_storage())
        true_text_storage() = true_text;
    if (&false_text != &false_text_storage())
        false_text_storage() = false_text;
}
