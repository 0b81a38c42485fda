// The mail entry of the auxiliary library: hands the message to the desktop's mail composer,
// started with an argument vector (never through a shell), and waits for it.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <vector>

#include "aux_library/mail_command.h"

extern char** environ;

extern "C" __attribute__((visibility("default"))) uint32_t MAPISendMail(uintptr_t, uintptr_t, MapiMessage* message,
                                                                        uint32_t, uint32_t)
{
    if (message == nullptr)
        return MAIL_FAILURE;
    std::vector<std::string> arguments = mail_command_arguments(*message);
    if (arguments.empty())
        return MAIL_FAILURE;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // A composer that is not installed fails here (ENOENT): the caller tells the operator.
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return MAIL_FAILURE;
    int status = 0;
    pid_t waited = 0;
    do
        waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return MAIL_FAILURE;
    return MAIL_SUCCESS;
}
