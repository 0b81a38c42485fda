#pragma once

#include <wx/frame.h>

#include <functional>

#include "tool_windows/window_geometry.h"

class wxListBox;
class wxStaticText;

// The device's text messages, one per line: a secondary frame of the main window, created hidden
// and only hidden again by its close box. Its position, size and stay-on-top state are kept in
// the device settings; they are read at the first showing and written when it is hidden or
// destroyed (never before its first showing, so a log never shown keeps what was stored).
class MessageLogFrame : public wxFrame {
public:
    // Asks the operator for the file to save to; false when nothing was chosen.
    using SavePathChooser = std::function<bool(wxWindow& parent, wxString& path)>;

    // The id, position and style are the window's own.
    MessageLogFrame(wxWindow* parent, const wxString& caption, const wxSize& size);
    ~MessageLogFrame() override;

    bool message_log_frame_create(wxWindow* parent, const wxString& caption, const wxSize& size);
    // The first showing applies the stored geometry before the window appears.
    bool Show(bool show = true) override;
    // Hidden, it takes no part in the idle pass: wx visits it and its controls twice in every pass
    // (as a top-level window and as a child of the main window), and its update-UI rules do not
    // run while it is hidden anyway. Once shown, the next pass reaches it as before.
    bool SendIdleEvents(wxIdleEvent& event) override;

    static wxBitmap message_log_frame_get_bitmap_resource(const wxString& name);
    static wxIcon message_log_frame_get_icon_resource(const wxString& name);

    // Adds one line at the end and keeps it in view.
    void append_line(const wxString& line);

    // Tests answer the file chooser here instead of a real modal loop.
    void set_save_path_chooser(SavePathChooser chooser) { choose_save_path = std::move(chooser); }

    wxListBox* message_list = nullptr;  // a child: wx deletes it with us
    bool device_messages_on = false;    // the poll timer moves the device's messages here while set
    wxStaticText* messages_off_note = nullptr;  // shown while device_messages_on is clear
    bool geometry_pending = true;       // the stored geometry has not been applied yet

private:
    void message_log_frame_create_controls();
    void on_hide_message_log(wxEvent& event);
    void on_update_message_log_stay_on_top(wxUpdateUIEvent& event);
    void on_device_messages_on(wxCommandEvent& event);
    void on_update_device_messages_on(wxUpdateUIEvent& event);
    void on_device_messages_off(wxCommandEvent& event);
    void on_update_device_messages_off(wxUpdateUIEvent& event);
    void on_update_messages_off_note(wxUpdateUIEvent& event);
    void on_clear_message_log(wxCommandEvent& event);
    void on_update_message_log_has_lines(wxUpdateUIEvent& event);
    void on_save_message_log(wxCommandEvent& event);

    WindowGeometryKeeper geometry;
    SavePathChooser choose_save_path;

    wxDECLARE_CLASS(MessageLogFrame);
    wxDECLARE_EVENT_TABLE();
};

// The file text of a saved log: every line followed by CR LF, as UTF-8 without a byte-order mark.
wxArrayString message_log_file_lines(const wxArrayString& lines);
