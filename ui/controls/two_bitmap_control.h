#pragma once

#include <wx/bitmap.h>
#include <wx/statbmp.h>

// The control of the boolean grid cell editor: a static picture owning a picture for true and
// one for false. Its user writes state and shows the matching picture; the control itself
// neither sets nor reads state.
class TwoBitmapControl : public wxStaticBitmap {
public:
    TwoBitmapControl();  // loads both pictures; the window is made by two_bitmap_control_create
    ~TwoBitmapControl() override;

    // The window: a child of parent with any id, no picture, default position and size.
    bool two_bitmap_control_create(wxWindow* parent);

    bool state = false;
    const wxBitmap& get_first_bitmap() const { return first_bitmap; }    // shown for true
    const wxBitmap& get_second_bitmap() const { return second_bitmap; }  // shown for false

private:
    void two_bitmap_control_load_bitmaps();

    wxBitmap first_bitmap;
    wxBitmap second_bitmap;

    wxDECLARE_DYNAMIC_CLASS(TwoBitmapControl);
    wxDECLARE_EVENT_TABLE();
};
