/*
 * Allocates the non-recursive lock; a thread holding it must not take it again.
 */
#include "app/services/device_callback_mutex.h"

wxMutex& device_callback_mutex = *new wxMutex(wxMUTEX_DEFAULT);
