/*
 * Sets up the main frame, opens the device for it and passes file and option commands on to the
 * device. The constructor publishes the frame in main_frame_instance and makes its script state;
 * main_frame_create then makes the actual window, and start_device_session opens the device.
 * Device callbacks find the frame through main_frame_instance, so it is changed only under
 * device_callback_mutex.
 */
#include "app/main_frame.h"

#include <wx/cursor.h>
#include <wx/fileconf.h>
#include <wx/menuitem.h>

#include "app/device_callback_mutex.h"
#include "app/device_event.h"
#include "app/frame_script.h"
#include "app/message_box.h"
#include "device/device_entries.h"
#include "resources/images/operator_station_icon.xpm"

MainFrame* main_frame_instance = nullptr;

namespace {

const char* const MAIN_FRAME_ICON_NAME = "operator_station_icon";
const wxColour MAIN_FRAME_BACKGROUND(230, 230, 230, 255);

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MainFrame, wxFrame);

// The script print and error entries come first, then closing; the device event entry stays last.
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_BUTTON(ID_DEVICE_OPTION_BUTTON, MainFrame::on_toggle_device_option)
wxEND_EVENT_TABLE()

MainFrame::MainFrame()
{
    main_frame_init();
}

MainFrame::~MainFrame()
{
    closing = true;
    // Held to the end of the body, so the pointer is already cleared when the members and the base
    // are destroyed.
    wxMutexLocker lock(device_callback_mutex);
    // A frame replaced by a newer one leaves the newer one as the callback's target.
    if (main_frame_instance == this)
        main_frame_instance = nullptr;
}

void MainFrame::main_frame_init()
{
    {
        // The inner block releases the mutex before the script setup, which would otherwise keep
        // its other users waiting.
        wxMutexLocker lock(device_callback_mutex);
        main_frame_instance = this;
    }
    // Members start reset by their initialisers; script_idle starts true, device_opened false.
    register_script_binding_modules();
    std::shared_ptr<ScriptState> state = create_frame_script_state(*this);
    if (state != script_state)
        script_state = std::move(state);
}

bool MainFrame::main_frame_create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Identity, place and style are the frame's own, whatever the caller passes.
    (void)parent;
    (void)id;
    (void)position;
    (void)style;
    // Title and size do come from the caller. Without a parent the frame is a top-level window.
    wxFrame::Create(nullptr, MAIN_FRAME_ID, title, wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE, wxFrameNameStr);
    SetBackgroundColour(MAIN_FRAME_BACKGROUND);
    SetIcon(main_frame_get_icon_resource(MAIN_FRAME_ICON_NAME));
    Centre(wxBOTH);
    return true;
}

wxIcon MainFrame::main_frame_get_icon_resource(const wxString& name)
{
    // Any other name gives the null icon.
    if (name == MAIN_FRAME_ICON_NAME)
        return wxIcon(operator_station_icon_xpm);
    return wxNullIcon;
}

void MainFrame::start_device_session(wxInitDialogEvent&)
{
    // Paints what is pending now, because the GUI thread is held until device_open returns.
    Update();
    wxSetCursor(wxCursor(wxCURSOR_WAIT));
    if (device_open(start_folder.utf8_str(), 0) != DEVICE_OK) {
        device_opened = false;
        wxSetCursor(wxNullCursor);  // the operator reads the message with a normal cursor
        show_message_box(_("The device could not be opened."), _("Device start"), wxOK | wxCENTRE, nullptr);
        // A top-level window is deleted later, from the event loop, so returning from this handler
        // is still valid.
        Destroy();
        return;
    }
    device_opened = true;
    wxSetCursor(wxNullCursor);
}

void MainFrame::on_recent_file_menu(wxCommandEvent& event)
{
    const int index = event.GetId() - RECENT_FILE_ID_BASE;
    // These checks also return when assertions are compiled out, so a bad id never indexes the
    // array.
    wxCHECK_RET(index >= 0 && index < RECENT_FILE_COUNT, "recent-file command outside its id range");
    const wxMenuItem* item = recent_file_menu_items[index];
    wxCHECK_RET(item != nullptr, "recent-file command without its menu item");
    // The item's label is the path to load, read without mnemonics and accelerator.
    const wxString path = item->GetItemLabelText();
    // Done before the load, and nothing here brings the earlier content back if that fails.
    clear_loaded_content();
    load_file_into_device(0, path);
}

void MainFrame::on_toggle_device_option(wxCommandEvent& event)
{
    // Lets other handlers of the same button event run too.
    event.Skip();
    // The light flips its own state; the device flag below is flipped from the value read back.
    if (device_option_light != nullptr)
        device_option_light->Enable(!device_option_light->IsEnabled());
    // If the read writes nothing, the flag counts as 0 and 1 is sent. Any non-zero flag sends 0.
    int32_t flag = 0;
    device_e097_i_to_i(0, &flag);
    device_e135_ib(0, flag == 0 ? 1 : 0);
}

void MainFrame::clear_loaded_content()
{
    device_e053_i(0);
}

void MainFrame::load_file_into_device(int32_t device_index, const wxString& path)
{
    // The UTF-8 text is a temporary that may be gone once this statement ends.
    const DeviceStatus status = device_e111_is(device_index, path.utf8_str());
    if (status == DEVICE_OK)
        return;
    show_message_box(wxString::Format(_("The file \"%s\" could not be loaded (status %d)."), path, status),
                     _("Loading a file"), wxOK | wxCENTRE, nullptr);
}
