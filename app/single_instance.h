#pragma once

#include <memory>

class wxSingleInstanceChecker;

// Takes the program's per-user instance lock. When another instance holds it, tells the operator
// and returns null; otherwise returns the checker, which holds the lock until it is deleted.
std::unique_ptr<wxSingleInstanceChecker> acquire_single_instance();
