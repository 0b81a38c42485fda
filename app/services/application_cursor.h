#pragma once

// The application-wide cursor: the wait cursor while the start-up talks to the device, else the
// default. One place sets it, so that tests can tell which one is shown.
void show_wait_cursor(bool waiting);
bool wait_cursor_shown();
