#pragma once

// Selectors over the use column of device/entries.def: DEVICE_IF_FORWARDED_##use(...) keeps its
// arguments for the entries that have a forwarding function, DEVICE_IF_SCRIPT_##use(...) for the
// script-callable ones, DEVICE_IF_EXPORTED_##use(...) for every entry the library exports.
#define DEVICE_IF_FORWARDED_INIT(...)
#define DEVICE_IF_FORWARDED_UNUSED(...)
#define DEVICE_IF_FORWARDED_WINDOW(...) __VA_ARGS__
#define DEVICE_IF_FORWARDED_SCRIPT(...) __VA_ARGS__

#define DEVICE_IF_SCRIPT_INIT(...)
#define DEVICE_IF_SCRIPT_UNUSED(...)
#define DEVICE_IF_SCRIPT_WINDOW(...)
#define DEVICE_IF_SCRIPT_SCRIPT(...) __VA_ARGS__

#define DEVICE_IF_API_INIT(...)
#define DEVICE_IF_API_UNUSED(...) __VA_ARGS__
#define DEVICE_IF_API_WINDOW(...) __VA_ARGS__
#define DEVICE_IF_API_SCRIPT(...) __VA_ARGS__
