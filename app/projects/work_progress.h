#pragma once

#include <cstdint>
#include <functional>

// Told how far a long file operation is: done out of total (bytes or files, as the caller says).
// Empty: nobody watches.
using WorkProgress = std::function<void(uint64_t done, uint64_t total)>;
