/*
 * Checks InstanceLock through its one entry point, try_acquire, inside a temporary folder. A null
 * result has two meanings, told apart by the error text: empty when another holder has the lock,
 * filled when the file cannot be opened. The last test forks many processes and uses three pipes
 * as barriers: one starts them together, one counts their attempts, one keeps the winner alive
 * until the count is done.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/instance_lock.h"

namespace {

struct LockFolder {
    LockFolder()
    {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/instance_lock_XXXXXX";
        folder = mkdtemp(pattern);
    }
    ~LockFolder() { std::filesystem::remove_all(folder); }
    std::string file() const { return folder + "/lock"; }
    std::string folder;
};

}  // namespace

TEST(InstanceLock, HeldUntilReleasedWhateverTheFileHolds)
{
    LockFolder lock_folder;
    for (const char* content : {"", "1\n", "not a pid"}) {  // an empty file or a live pid decides nothing
        SCOPED_TRACE(content);
        // The temporary stream closes at the end of this statement, so the content is on file
        // before the lock is tried.
        std::ofstream(lock_folder.file()) << content;
        std::string error;
        std::unique_ptr<InstanceLock> first = InstanceLock::try_acquire(lock_folder.file(), error);
        ASSERT_NE(first, nullptr) << error;
        EXPECT_EQ(InstanceLock::try_acquire(lock_folder.file(), error), nullptr);
        EXPECT_EQ(error, "");  // held, not broken
        first.reset();
        // The lock gained here is a temporary and is freed at once, so the next round starts
        // unlocked.
        EXPECT_NE(InstanceLock::try_acquire(lock_folder.file(), error), nullptr);
    }
}

TEST(InstanceLock, AnUnopenableFileSaysWhy)
{
    std::string error;
    EXPECT_EQ(InstanceLock::try_acquire("/nonexistent-folder/lock", error), nullptr);
    EXPECT_NE(error.find("/nonexistent-folder/lock"), std::string::npos);
}

TEST(InstanceLock, OfSimultaneousStartsExactlyOneWins)
{
    constexpr int STARTS = 16;
    LockFolder lock_folder;
    int ready[2], tried[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(tried), 0);
    ASSERT_EQ(pipe(release), 0);
    std::vector<pid_t> children;
    for (int index = 0; index < STARTS; ++index) {
        const pid_t child = fork();
        if (child == 0) {
            char go;
            // read sees the end of a pipe once no process holds its write end, so a child must
            // close its own copy too.
            close(ready[1]);
            close(tried[0]);
            close(release[1]);
            if (read(ready[0], &go, 1) < 0)  // every child starts when the pipe is closed
                _exit(3);
            std::string error;
            std::unique_ptr<InstanceLock> lock = InstanceLock::try_acquire(lock_folder.file(), error);
            // A winner holds on until every start has tried.
            const bool reported = write(tried[1], "t", 1) == 1;
            close(tried[1]);  // the parent's count ends even when a start fails
            if (!reported || read(release[0], &go, 1) < 0)
                _exit(3);
            // _exit skips destructors, so a child does not remove the folder the others still use.
            _exit(lock ? 0 : 1);
        }
        children.push_back(child);
    }
    close(ready[0]);
    close(ready[1]);
    close(tried[1]);
    close(release[0]);
    int reports = 0;
    for (char report; reports < STARTS && read(tried[0], &report, 1) == 1;)
        ++reports;
    EXPECT_EQ(reports, STARTS);
    close(tried[0]);
    // Closed after the count, so no late start can find the lock already free.
    close(release[1]);  // lets them all end
    int winners = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 3);
        winners += WEXITSTATUS(status) == 0;
    }
    EXPECT_EQ(winners, 1);
    // The kernel released the winner's lock when it ended.
    std::string error;
    EXPECT_NE(InstanceLock::try_acquire(lock_folder.file(), error), nullptr);
}
