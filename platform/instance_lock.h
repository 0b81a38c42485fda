#pragma once

#include <memory>
#include <string>

// An exclusive lock on a file that the kernel releases when the process ends, however it ends: no
// stale or empty lock file can block or free a later start, and of two simultaneous starts one wins.
class InstanceLock {
public:
    // The lock on the file at path (created when missing); nullptr when another process holds it or
    // the file cannot be opened (error then says why).
    static std::unique_ptr<InstanceLock> try_acquire(const std::string& path, std::string& error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int descriptor) : descriptor(descriptor) {}
    int descriptor;
};
