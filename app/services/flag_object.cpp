/*
 * Registers the class with wx, so that it can be created by name.
 */
#include "app/services/flag_object.h"

wxIMPLEMENT_DYNAMIC_CLASS(FlagObject, wxObject);
