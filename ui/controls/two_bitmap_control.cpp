#include "ui/controls/two_bitmap_control.h"

#include "ui/controls/control_pictures.h"

wxIMPLEMENT_DYNAMIC_CLASS(TwoBitmapControl, wxStaticBitmap);

wxBEGIN_EVENT_TABLE(TwoBitmapControl, wxStaticBitmap)
wxEND_EVENT_TABLE()

TwoBitmapControl::TwoBitmapControl()
{
    two_bitmap_control_load_bitmaps();
}

TwoBitmapControl::~TwoBitmapControl()
{
    // The cell editor pushes a handler of its own onto its control; it belongs to the editor.
    while (GetEventHandler() != this)
        PopEventHandler(false);
}

bool TwoBitmapControl::two_bitmap_control_create(wxWindow* parent)
{
    return Create(parent, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxDefaultSize, 0);
}

void TwoBitmapControl::two_bitmap_control_load_bitmaps()
{
    first_bitmap = check_picture(true);
    second_bitmap = check_picture(false);
}
