/*
 * Provides the wxWidgets run-time class information that lets FlagObject be created by name.
 */
#include "app/flag_object.h"

wxIMPLEMENT_DYNAMIC_CLASS(FlagObject, wxObject);
