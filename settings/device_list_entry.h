#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>

// What the settings dialog learns of one device object of kind 1 or 2 and the child it links to:
// one per row of the dialog's two device-list grids.
class DeviceListEntry : public wxObject {
public:
    // The dynamic class macro creates entries without arguments, so this constructor has to stay.
    DeviceListEntry() = default;
    ~DeviceListEntry() override = default;

    void set_handle(uint32_t value) { handle_value = value; }
    uint32_t handle() const { return handle_value; }
    void set_primary_flag(bool value) { primary = value; }
    bool primary_flag() const { return primary; }
    void set_secondary_flag(bool value) { secondary = value; }
    bool secondary_flag() const { return secondary; }
    void set_object_name(const wxString& value) { object_name_text = value; }
    wxString object_name() const { return object_name_text; }
    void set_child_name(const wxString& value) { child_name_text = value; }
    wxString child_name() const { return child_name_text; }

private:
    uint32_t handle_value = 0;
    bool primary = false;
    bool secondary = false;
    wxString object_name_text;
    wxString child_name_text;

    // The macro needs its wxIMPLEMENT_DYNAMIC_CLASS partner in one source file, and it switches
    // access to public: private members belong above it.
    wxDECLARE_DYNAMIC_CLASS(DeviceListEntry);
};
