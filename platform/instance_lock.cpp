/*
 * Takes a non-blocking flock on a file and keeps its descriptor in the returned object, so the
 * lock lasts as long as that object.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

std::unique_ptr<InstanceLock> InstanceLock::try_acquire(const std::string& path, std::string& error)
{
    error.clear();
    // Without O_CLOEXEC a program started by exec would inherit the descriptor and keep the lock;
    // O_NOFOLLOW refuses a symbolic link.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        error = path + ": " + std::strerror(errno);
        return nullptr;
    }
    int result;
    do
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        // EWOULDBLOCK means the lock is held elsewhere: error stays empty, which tells this case
        // from a real failure.
        if (errno != EWOULDBLOCK)
            error = path + ": " + std::strerror(errno);
        close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(descriptor));
}

InstanceLock::~InstanceLock()
{
    close(descriptor);  // releases the lock; the file stays, which does no harm
}
