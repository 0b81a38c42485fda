#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include <functional>

// Asks the operator for one existing file to open; false when nothing was chosen. Windows keep
// one, so that tests answer it instead of a real modal loop.
using OpenFileChooser = std::function<bool(wxWindow& parent, const wxString& message, const wxString& folder,
                                           const wxString& wildcard, wxString& path)>;

// The library's file dialog, made with the parent and destroyed before this returns.
bool choose_file_with_dialog(wxWindow& parent, const wxString& message, const wxString& folder,
                             const wxString& wildcard, wxString& path);
