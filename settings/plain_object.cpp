/*
 * Supplies the wxWidgets run-time class information that lets PlainObject be created by name.
 */
#include "settings/plain_object.h"

wxIMPLEMENT_DYNAMIC_CLASS(PlainObject, wxObject);
