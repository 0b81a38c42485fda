/*
 * Records for one script state whether motion is held and which jogs are running, and tells the
 * state's owner what was refused or stopped. script_motion_refused asks for the hold;
 * script_motion_window_closed ends the recorded jogs through the stop function stored with each.
 */
#include "script/script_motion.h"

#include <wx/intl.h>

#include <algorithm>

#include "script/script_event.h"
#include "script/script_state.h"

namespace {

// wxTRANSLATE only marks the text for translation; wxGetTranslation looks it up when the line is
// built.
const char* const HOLD_TEXT = wxTRANSLATE("Stop all: the scripts move no axis until Start, Cycle start or a new script run.");
const char* const JOGS_STOPPED_TEXT = wxTRANSLATE("Script window closed: the jogs its scripts left running were stopped (axes %s).");

}  // namespace

void ScriptMotion::hold()
{
    // A second hold without a release between keeps hold_said, so its refusals stay quiet.
    if (!is_held)
        hold_said = false;  // one line for each hold
    is_held = true;
    jogs.clear();  // the operator's stop ended them
}

void ScriptMotion::release()
{
    is_held = false;
}

bool ScriptMotion::refuse_first()
{
    const bool first = !hold_said;
    hold_said = true;
    return first;
}

void ScriptMotion::jog_started(int32_t device, int32_t axis, JogStop stop)
{
    jog_stopped(device, axis);  // a new speed of a running jog is still one jog
    if (jogs.size() >= MAX_JOGS)
        jogs.erase(jogs.begin());
    jogs.push_back({device, axis, stop});
}

void ScriptMotion::jog_stopped(int32_t device, int32_t axis)
{
    // remove_if keeps the remaining jogs in order, which the result of stop_jogs depends on.
    jogs.erase(std::remove_if(jogs.begin(), jogs.end(),
                              [&](const Jog& jog) { return jog.device == device && jog.axis == axis; }),
               jogs.end());
}

std::vector<int32_t> ScriptMotion::stop_jogs()
{
    std::vector<Jog> running;
    // A jog_started or jog_stopped call made during a stop then changes jogs, not the vector being
    // walked, and a jog started there stays recorded.
    running.swap(jogs);  // settled first: a stop may run events that start another
    std::vector<int32_t> axes;
    for (const Jog& jog : running) {
        jog.stop(jog.device, jog.axis);
        axes.push_back(jog.axis);
    }
    return axes;
}

std::string script_motion_hold_text()
{
    return wxGetTranslation(HOLD_TEXT).utf8_string();
}

std::string script_motion_jogs_stopped_text(const std::vector<int32_t>& axes)
{
    wxString list;
    for (const int32_t axis : axes)
        list += (list.empty() ? "" : ", ") + wxString::Format("%d", axis);
    return wxString::Format(wxGetTranslation(JOGS_STOPPED_TEXT), list).utf8_string();
}

bool script_motion_refused(lua_State* state)
{
    ScriptMotion* motion = script_motion(state);
    // A state without a motion record counts as not held.
    if (!motion || !motion->held())
        return false;
    if (motion->refuse_first())
        script_send_to_owner(state, SCRIPT_LOG_MESSAGE_EVENT, script_motion_hold_text());
    return true;
}

void script_motion_window_closed(lua_State* state)
{
    ScriptMotion* motion = script_motion(state);
    if (!motion)
        return;
    const std::vector<int32_t> axes = motion->stop_jogs();
    if (!axes.empty())
        script_send_to_owner(state, SCRIPT_LOG_MESSAGE_EVENT, script_motion_jogs_stopped_text(axes));
}
