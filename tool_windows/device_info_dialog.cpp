#include "tool_windows/device_info_dialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "script/gui/picture_file.h"
#include "ui/controls/decode_bitmap_text.h"
#include "ui/controls/device_items.h"
#include "ui/controls/device_text.h"
#include "ui/toolkit/dialog_parts.h"
#include "ui/toolkit/file_dialog.h"
#include "ui/toolkit/message_box.h"
#include "device/device_entries.h"
#include "tool_windows/device_info_texts.h"
#include "tool_windows/tool_pictures.h"

const char* const DEVICE_PICTURE_FOLDER = "pictures";
const char* const DEVICE_PICTURE_NAME = "device_picture";
const char* const DEVICE_INFO_FOOTER_NAME = "device_footer";
// wxTRANSLATE marks a text for the catalogue and leaves it unchanged. The translation happens
// where the text is used, since these constants are set before a language can be loaded.
const char* const FLAGGED_FEATURE_TEXT = wxTRANSLATE("active");
const char* const UNFLAGGED_FEATURE_TEXT = wxTRANSLATE("inactive");

namespace {

constexpr long DEVICE_INFO_STYLE = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;
constexpr int32_t DEVICE_TEXT_BUFFER = 1024;

const char* const FIXED_VALUE_TEXT = "1.0.0 2026";  // ten characters
const char* const FIXED_SHORT_TEXT = "0001";        // four characters
const char* const SECOND_TITLE_LABEL = wxTRANSLATE("Operator station");
const char* const LINE_2_LABEL = wxTRANSLATE("Version");
const char* const LINE_3_LABEL = wxTRANSLATE("Build");
const char* const PICTURE_CAPTION = wxTRANSLATE("The device:");
const char* const INFORMATION_LABEL = wxTRANSLATE("Information:");
const char* const COPY_LABEL = wxTRANSLATE("&Copy");
const char* const CHOOSE_PICTURE_LABEL = wxTRANSLATE("Choose &picture...");
const char* const NOTE_FORMAT = wxTRANSLATE("Note: %s");
const char* const FIRST_LINK_CAPTION = wxTRANSLATE("Web site:");
const char* const OWN_PICTURE_CAPTION = wxTRANSLATE("The device maker's web site:");
const char* const FIRST_LINK_TEXT = "https://example.org/operator-station";
const char* const SECOND_LINK_CAPTION = wxTRANSLATE("Search for:");
const char* const SECOND_LINK_TEXT = "Operator station";
const char* const SECOND_LINK_URL_PREFIX = "https://example.org/search?q=";
const char* const FOOTER_TEXT = wxTRANSLATE("Operator station for multi-axis motion devices");
const char* const FONT_FACE = "Sans";
const char* const CHOOSE_PICTURE_MESSAGE = wxTRANSLATE("Choose a picture of the device");
const char* const PICTURE_WILDCARD =
    wxTRANSLATE("Pictures (*.png;*.jpg;*.gif;*.xpm)|*.png;*.jpg;*.jpeg;*.gif;*.xpm|All files (*)|*");
const char* const UNRECOGNISED_FILE_TEXT = wxTRANSLATE("The file is not a picture that the program recognises.");
const char* const TOO_LARGE_PICTURE_TEXT =
    wxTRANSLATE("The picture is larger than the program shows: at most 16 M pixels, in a file of at most 64 MiB.");
const char* const COPIED_TEXT = wxTRANSLATE("The picture was copied into the device's folder.");
const char* const COPY_FAILED_TEXT = wxTRANSLATE("The picture could not be copied.");
const char* const REPLACE_QUESTION = wxTRANSLATE("The device's folder already holds a picture of this kind. Replace it?");
const char* const PICTURE_MESSAGE_CAPTION = wxTRANSLATE("Device picture");
const char* const NO_DEVICE_FOLDER_TEXT =
    wxTRANSLATE("The device's folder is not known: the picture cannot be copied.");

constexpr int TITLE_GAP = 8;
// A chosen picture larger than this is shown scaled down, so that a photograph leaves the dialog on the screen.
constexpr int CHOSEN_PICTURE_WIDTH = 320;
constexpr int CHOSEN_PICTURE_HEIGHT = 240;

wxFont dialog_font(int points)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, FONT_FACE);
}

// Creates a label and adds it to the sizer without stretch. A size of 0 points keeps the window's
// own font; the pointer is returned for labels that are changed later, and the parent window owns
// the control.
wxStaticText* add_text(wxWindow* parent, wxSizer* sizer, const wxString& label, int points, int flags, int border)
{
    auto* text = new wxStaticText(parent, wxID_STATIC, label, wxDefaultPosition, wxDefaultSize, 0);
    if (points != 0)
        text->SetFont(dialog_font(points));
    sizer->Add(text, 0, flags, border);
    return text;
}

void tell(const char* text)
{
    show_message_box(wxGetTranslation(text), _(PICTURE_MESSAGE_CAPTION), wxOK | wxCENTRE, nullptr);
}

// The device's folder (entry 72); empty when the device cannot tell it.
wxString read_device_folder()
{
    // read_device_text hands back just the text, so the lambda stores the status out here, where a
    // failure can be told from an empty answer.
    DeviceStatus status = DEVICE_OK;
    const std::string folder = read_device_text(
        [&](char* buffer, int32_t limit) { status = device_e072_i_to_s(0, buffer, limit); }, DEVICE_TEXT_BUFFER);
    // After a failed call the text is dropped, whatever the buffer holds, and callers need to test
    // for empty alone.
    return status == DEVICE_OK ? wxString::FromUTF8(folder) : wxString();
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(DeviceInfoDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DeviceInfoDialog, wxDialog)
    EVT_BUTTON(ID_DEVICE_INFO_COPY, DeviceInfoDialog::device_info_dialog_on_copy)
    EVT_BUTTON(ID_DEVICE_INFO_CHOOSE_PICTURE, DeviceInfoDialog::device_info_dialog_on_choose_picture)
wxEND_EVENT_TABLE()

DeviceInfoDialog::DeviceInfoDialog()
{
    device_info_dialog_init();
}

// Puts the members into a known state before any control exists. The control pointers stay null
// until device_info_dialog_create_controls sets them, so nothing may use them earlier.
void DeviceInfoDialog::device_info_dialog_init()
{
    model_text = fixed_value_text = feature_text = fixed_short_text = picture_caption = nullptr;
    picture = nullptr;
    info_text = nullptr;
    copy_button = nullptr;
    note_text = first_link_caption = second_link_caption = nullptr;
    first_link = second_link = nullptr;
    device_index = 0;
    hide_device_details = false;
}

bool DeviceInfoDialog::device_info_dialog_create(wxWindow* parent, const wxString& caption)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // No size is asked for; SetSizeHints below derives it from the controls and makes it the
    // smallest one allowed.
    wxDialog::Create(parent, ID_DEVICE_INFO_DIALOG, caption, wxDefaultPosition, wxDefaultSize, DEVICE_INFO_STYLE);
    device_info_dialog_create_controls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void DeviceInfoDialog::device_info_dialog_create_controls()
{
    SetBackgroundColour(wxColour(255, 255, 255));
    auto* main = new wxBoxSizer(wxVERTICAL);
    SetSizer(main);

    auto* line_1 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_1, 0, wxLEFT | wxRIGHT, 5);
    model_text = add_text(this, line_1, _(FIRST_MODEL_TEXT), 18, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 2);
    line_1->AddSpacer(TITLE_GAP);  // the device's name and the program's name read as two words
    add_text(this, line_1, _(SECOND_TITLE_LABEL), 12, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 2);

    auto* line_2 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_2, 0, wxLEFT | wxRIGHT, 5);
    add_text(this, line_2, _(LINE_2_LABEL), 12, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // Ten dashes hold the place of the ten characters of FIXED_VALUE_TEXT, so the first layout is
    // about as wide as the final one. The four dashes further down do the same for
    // FIXED_SHORT_TEXT.
    fixed_value_text = add_text(this, line_2, "----------", 12, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    feature_text = add_text(this, line_2, _(FLAGGED_FEATURE_TEXT), 12, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* line_3 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_3, 0, wxLEFT | wxRIGHT, 5);
    add_text(this, line_3, _(LINE_3_LABEL), 12, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    fixed_short_text = add_text(this, line_3, "----", 12, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    picture_caption = add_text(this, main, _(PICTURE_CAPTION), 0, wxALL, 5);
    picture = new wxStaticBitmap(this, wxID_STATIC, device_info_dialog_get_bitmap_resource(DEVICE_PICTURE_NAME));
    main->Add(picture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* line_4 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_4, 0, wxEXPAND | wxALL, 2);
    add_text(this, line_4, _(INFORMATION_LABEL), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Read-only, so what the copy button takes from here is what TransferDataToWindow put in.
    info_text = new wxTextCtrl(this, ID_DEVICE_INFO_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    line_4->Add(info_text, 1, wxEXPAND | wxALL, 5);

    auto* line_5 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_5, 0, wxALL, 2);
    copy_button = new wxButton(this, ID_DEVICE_INFO_COPY, _(COPY_LABEL));
    copy_button->SetBackgroundColour(wxColour(0, 255, 64));
    line_5->Add(copy_button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    line_5->Add(new wxButton(this, ID_DEVICE_INFO_CHOOSE_PICTURE, _(CHOOSE_PICTURE_LABEL)), 0,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);

    main->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
              wxEXPAND | wxALL, 5);

    auto* line_6 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_6, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    note_text = add_text(this, line_6, _(NOTE_FORMAT), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    // Wrap breaks the label into lines of at most 375 pixels, which keeps a long note from
    // widening the dialog.
    note_text->Wrap(375);

    constexpr long LINK_STYLE = wxHL_CONTEXTMENU | wxBORDER_NONE | wxHL_ALIGN_CENTRE;
    auto* line_7 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_7, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    first_link_caption = add_text(this, line_7, _(FIRST_LINK_CAPTION), 0, wxALIGN_CENTER_VERTICAL, 2);
    first_link = new wxHyperlinkCtrl(this, ID_DEVICE_INFO_FIRST_LINK, FIRST_LINK_TEXT, FIRST_LINK_TEXT,
                                     wxDefaultPosition, wxDefaultSize, LINK_STYLE);
    line_7->Add(first_link, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    auto* line_8 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_8, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    second_link_caption = add_text(this, line_8, _(SECOND_LINK_CAPTION), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    second_link = new wxHyperlinkCtrl(this, ID_DEVICE_INFO_SECOND_LINK, SECOND_LINK_TEXT,
                                      wxString(SECOND_LINK_URL_PREFIX) + SECOND_LINK_TEXT, wxDefaultPosition,
                                      wxDefaultSize, LINK_STYLE);
    line_8->Add(second_link, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    main->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
              wxEXPAND | wxALL, 5);

    // Zero rows means as many as the items need; the two columns hold the picture and the text
    // side by side.
    auto* footer = new wxGridSizer(0, 2, 0, 0);
    main->Add(footer, 0, wxEXPAND | wxALL, 5);
    footer->Add(new wxStaticBitmap(this, wxID_STATIC, device_info_dialog_get_bitmap_resource(DEVICE_INFO_FOOTER_NAME),
                                   wxDefaultPosition, wxSize(185, 50)),
                0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    footer->Add(new wxStaticText(this, wxID_STATIC, _(FOOTER_TEXT)), 0, wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT | wxALL, 5);

    auto* line_9 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(line_9, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    line_9->Add(new_button(this, wxID_OK, wxTRANSLATE("&OK")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 10);

    // Hidden before the caller works out the smallest size, so the unfilled format text neither
    // shows nor takes room.
    note_text->Hide();
}

bool DeviceInfoDialog::TransferDataToWindow()
{
    const bool result = wxDialog::TransferDataToWindow();
    fixed_value_text->SetLabel(FIXED_VALUE_TEXT);
    fixed_short_text->SetLabel(FIXED_SHORT_TEXT);
    model_text->SetLabel(_(DEFAULT_MODEL_TEXT));
    feature_text->SetLabel(_(UNFLAGGED_FEATURE_TEXT));
    wxString first_link_value = FIRST_LINK_TEXT;
    wxString second_link_value = SECOND_LINK_TEXT;

    if (!hide_device_details) {
        uint64_t flags = 0;
        device_get_feature_flags(device_index, &flags);
        model_text->SetLabel(wxGetTranslation(device_model_text(flags)));
        feature_text->SetLabel(flags != 0 ? _(FLAGGED_FEATURE_TEXT) : _(UNFLAGGED_FEATURE_TEXT));
        info_text->SetValue(wxString::FromUTF8(read_device_text(
            [&](char* buffer, int32_t limit) { device_e070_i_to_s(device_index, buffer, limit); },
            DEVICE_TEXT_BUFFER)));

        for (const std::string& text : read_device_items(device_item_source(device_index))) {
            const wxString whole = wxString::FromUTF8(text);
            const DeviceInfoItem item = match_device_info_item(whole);
            switch (item.tag) {
            case DeviceInfoTag::SECOND_LINK:
                second_link_value = item.value;
                break;
            case DeviceInfoTag::FIRST_LINK:
                first_link_value = item.value;
                break;
            case DeviceInfoTag::PICTURE: {
                const wxBitmap bitmap = decode_bitmap_text(whole);
                if (bitmap.IsOk()) {
                    picture->SetBitmap(bitmap);
                    first_link_caption->SetLabel(_(OWN_PICTURE_CAPTION));
                } else {
                    picture_caption->Hide();
                }
                break;
            }
            case DeviceInfoTag::MODEL:
                if (!item.value.empty())
                    model_text->SetLabelText(item.value);
                break;
            case DeviceInfoTag::NOTE:
                if (!item.value.empty()) {
                    note_text->SetLabelText(fill_placeholder(_(NOTE_FORMAT), item.value));
                    note_text->Wrap(375);
                    note_text->Show();
                }
                break;
            case DeviceInfoTag::NONE:
                break;
            }
        }
        // The picture the operator chose takes the place of the device's and the built-in one.
        const wxString device_folder = read_device_folder();
        if (!device_folder.empty()) {
            const wxString chosen = newest_chosen_picture(device_folder + "/" + DEVICE_PICTURE_FOLDER);
            wxImage image;
            if (!chosen.empty() && load_picture_file(chosen, image) == PictureLoad::LOADED)
                device_info_dialog_show_picture(image);
        }
    }

    first_link->SetLabel(first_link_label(first_link_value));
    first_link->SetURL(first_link_value);
    if (second_link_value.empty()) {
        second_link->Hide();
        second_link_caption->Hide();
    } else {
        second_link->SetLabel(second_link_value);
        second_link->SetURL(SECOND_LINK_URL_PREFIX + second_link_value);
    }
    Layout();
    Fit();
    Centre(wxBOTH);
    return result;
}

wxBitmap DeviceInfoDialog::device_info_dialog_get_bitmap_resource(const wxString& name)
{
    // Built on the first call and kept. A name that is in neither row gives a bitmap that is not
    // OK.
    static const NamedPicture pictures[] = {
        {DEVICE_PICTURE_NAME, device_picture},
        {DEVICE_INFO_FOOTER_NAME, device_info_footer_picture},
    };
    return find_named_picture(pictures, name);
}

bool DeviceInfoDialog::device_info_dialog_show_picture(const wxImage& image)
{
    wxImage shown = image;
    const double scale = std::min({1.0, double(CHOSEN_PICTURE_WIDTH) / image.GetWidth(),
                                   double(CHOSEN_PICTURE_HEIGHT) / image.GetHeight()});
    if (scale < 1.0)
        shown.Rescale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                      wxIMAGE_QUALITY_HIGH);
    const wxBitmap bitmap(shown);
    if (!bitmap.IsOk())
        return false;
    picture->SetBitmap(bitmap);
    picture_caption->Show();
    return true;
}

void DeviceInfoDialog::device_info_dialog_on_copy(wxCommandEvent&)
{
    // Opening can fail, for instance while another program holds the clipboard; nothing is copied
    // then.
    if (!wxTheClipboard->Open())
        return;
    wxTheClipboard->Clear();
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    wxTheClipboard->SetData(new wxTextDataObject(info_text->GetValue()));
    wxTheClipboard->Flush();  // the text stays on the clipboard after the program ends
    // Each successful Open needs its Close, or other programs stay locked out of the clipboard.
    wxTheClipboard->Close();
}

void DeviceInfoDialog::device_info_dialog_on_choose_picture(wxCommandEvent&)
{
    wxString path;
    {
        wxFileDialog chooser(this, _(CHOOSE_PICTURE_MESSAGE), wxEmptyString, wxEmptyString, _(PICTURE_WILDCARD),
                             wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (show_file_dialog(chooser, path) != wxID_OK)
            return;
    }
    // Without the device's folder the copy would land at the root of the file system.
    const wxString device_folder = read_device_folder();
    if (device_folder.empty()) {
        tell(NO_DEVICE_FOLDER_TEXT);
        return;
    }
    const wxString picture_folder = device_folder + "/" + DEVICE_PICTURE_FOLDER;
    if (!wxDirExists(picture_folder))
        wxMkdir(picture_folder);

    // A picture is known by how its file begins, not by a word somewhere in it (a pipe chosen
    // through "All files" is not read); one larger than the program loads is refused by its
    // header, before anything of it is decoded.
    std::string bytes;
    PictureHeader header;
    const PictureLoad read = read_picture_file(path, bytes, header);
    if (read == PictureLoad::FILE_TOO_LARGE || read == PictureLoad::TOO_MANY_PIXELS) {
        tell(TOO_LARGE_PICTURE_TEXT);
        return;
    }
    // A file that starts like a picture but does not decode would be copied and never shown.
    const wxString target = read == PictureLoad::LOADED ? picture_target_name(header.format) : wxString();
    wxImage image;
    if (target.empty() || decode_picture(bytes, header.format, image) != PictureLoad::LOADED) {
        tell(UNRECOGNISED_FILE_TEXT);
        return;
    }
    const wxString target_path = picture_folder + "/" + target;
    if (wxFileName::FileExists(target_path)) {
        if (show_message_box(wxGetTranslation(REPLACE_QUESTION), _(PICTURE_MESSAGE_CAPTION), wxYES_NO | wxCENTRE,
                             this) != wxYES)
            return;
    }
    if (!wxCopyFile(path, target_path, true)) {
        tell(COPY_FAILED_TEXT);
        return;
    }
    device_info_dialog_show_picture(image);
    Layout();
    Fit();
    tell(COPIED_TEXT);
}
