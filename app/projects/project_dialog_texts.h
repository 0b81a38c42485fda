#pragma once

// Texts and the style shared by the dialogs of the configuration folders; English, translated
// where they are shown.

#include <wx/defs.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

// Caption, system menu, close box, resizable border, tab traversal.
constexpr long PROJECT_DIALOG_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

// The first label of the folder name dialog and the label of the name entry dialog.
constexpr const char* FOLDER_NAME_LABEL = wxTRANSLATE("Folder name:");
constexpr const char* TEMPLATE_FILE_TYPES = wxTRANSLATE("Template archives (*.zip)|*.zip|All files (*)|*");
constexpr const char* STARTUP_DIALOG_CAPTION = wxTRANSLATE("Configuration folders");
constexpr const char* FOLDER_NAME_CAPTION = wxTRANSLATE("New configuration folder");
