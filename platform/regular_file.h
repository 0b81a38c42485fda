#pragma once

// True when path names a regular file (a link is followed). Opening a FIFO or a device for
// reading blocks until something writes to it, so files the operator picks are checked first.
bool platform_is_regular_file(const char* path);
