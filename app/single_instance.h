#pragma once

#include <wx/string.h>

#include <memory>

class InstanceLock;

// Where the per-user instance lock lives: the runtime folder when the session has one (it is
// emptied at log-out), else the configuration folder.
wxString single_instance_lock_folder(const wxString& runtime_folder, const wxString& config_folder);

// Takes the program's per-user instance lock. When another instance holds it, tells the operator
// and returns null; otherwise returns the lock, held until it is deleted or the process ends.
std::unique_ptr<InstanceLock> acquire_single_instance();
