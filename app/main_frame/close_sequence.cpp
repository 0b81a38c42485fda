#include "app/main_frame/close_sequence.h"

#include <wx/debug.h>

void CloseSequence::request_close()
{
    if (pending || session_shut_down)
        return;  // already on its way out
    if (!host.ask_exit_question())
        return;
    if (depth == 0) {
        shut_down_and_destroy();
        return;
    }
    pending = true;
    host.hide_for_close();
}

bool CloseSequence::query_close_and_shutdown()
{
    if (session_shut_down)
        return true;
    if (!host.ask_exit_question())
        return false;
    host.shut_down_session();
    session_shut_down = true;
    return true;
}

void CloseSequence::begin_deferral()
{
    ++depth;
}

void CloseSequence::end_deferral()
{
    wxCHECK_RET(depth > 0, "close deferral ended more often than begun");
    if (--depth == 0 && pending)
        host.call_later([this] { finish_deferred_close(); });  // once the whole run has unwound
}

void CloseSequence::finish_deferred_close()
{
    if (depth != 0 || session_shut_down)
        return;  // a new run began (its end calls again), or this ran already
    shut_down_and_destroy();
}

void CloseSequence::shut_down_and_destroy()
{
    host.shut_down_session();
    session_shut_down = true;
    host.destroy_main_window();
}
