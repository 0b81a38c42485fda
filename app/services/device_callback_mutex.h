#pragma once

#include <wx/thread.h>

// The program's only lock: the device callback takes it while it reads main_frame_instance and
// queues its event; the frame takes it to set and clear that pointer. Created at static
// initialisation and never destroyed, so a late callback never meets a destroyed mutex.
extern wxMutex& device_callback_mutex;
