#pragma once

#include <wx/dialog.h>

#include <cstdint>

class wxHyperlinkCtrl;
class wxImage;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class wxButton;

// The device's model, information text, picture, note and links, filled from the device when the
// dialog is initialised; a second button copies a picture file into the device's folder, and the
// picture copied last is shown from then on in place of the device's own.
class DeviceInfoDialog : public wxDialog {
public:
    DeviceInfoDialog();  // the base and the members only: device_info_dialog_create makes the window

    void device_info_dialog_init();
    bool device_info_dialog_create(wxWindow* parent, const wxString& caption);
    bool TransferDataToWindow() override;

    static wxBitmap device_info_dialog_get_bitmap_resource(const wxString& name);

    // Children: wx deletes them with the dialog.
    wxStaticText* model_text;
    wxStaticText* fixed_value_text;
    wxStaticText* feature_text;
    wxStaticText* fixed_short_text;
    wxStaticText* picture_caption;
    wxStaticBitmap* picture;
    wxTextCtrl* info_text;
    wxButton* copy_button;
    wxStaticText* note_text;
    wxStaticText* first_link_caption;
    wxHyperlinkCtrl* first_link;
    wxStaticText* second_link_caption;
    wxHyperlinkCtrl* second_link;
    int32_t device_index;
    bool hide_device_details;  // set: the fill asks the device nothing

private:
    void device_info_dialog_create_controls();
    void device_info_dialog_on_copy(wxCommandEvent& event);
    void device_info_dialog_on_choose_picture(wxCommandEvent& event);
    bool device_info_dialog_show_picture(const wxImage& image);

    wxDECLARE_DYNAMIC_CLASS(DeviceInfoDialog);
    wxDECLARE_EVENT_TABLE();
};

// Ids of the dialog and of the controls that the event table and the callers name.
constexpr int ID_DEVICE_INFO_DIALOG = 14016;
constexpr int ID_DEVICE_INFO_TEXT = 10003;
constexpr int ID_DEVICE_INFO_COPY = 14031;
constexpr int ID_DEVICE_INFO_CHOOSE_PICTURE = 14032;
constexpr int ID_DEVICE_INFO_FIRST_LINK = 10000;
constexpr int ID_DEVICE_INFO_SECOND_LINK = 10001;

// The picture folder inside the device's folder, and the names of the two built-in pictures.
extern const char* const DEVICE_PICTURE_FOLDER;
extern const char* const DEVICE_PICTURE_NAME;
extern const char* const DEVICE_INFO_FOOTER_NAME;
// The feature texts: the device reports a feature flag, or none (also the inventory's on and off).
extern const char* const FLAGGED_FEATURE_TEXT;
extern const char* const UNFLAGGED_FEATURE_TEXT;
