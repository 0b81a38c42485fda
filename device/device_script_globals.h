#pragma once

// The script globals the device API module reads back for scripts: the run flag, which the main
// script runtime sets to 0 before every tick and every run of a chosen script, and a second one
// that only scripts set.
constexpr char DEVICE_SCRIPT_RUN_FLAG_GLOBAL[] = "run_flag";
constexpr char DEVICE_SCRIPT_USER_GLOBAL[] = "user_value";
