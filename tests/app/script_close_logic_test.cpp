// The main window's script runtime and close sequence as plain objects, over a host that
// records what they ask of the window.
#include <gtest/gtest.h>
#include <wx/event.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_frame/close_sequence.h"
#include "app/main_frame/script_run.h"
#include "app/services/main_script_texts.h"
#include "script/script_event.h"
#include "script/script_state.h"

namespace {

using Calls = std::vector<std::string>;

// Both interfaces write into one list, so a test can compare the order of script actions and close
// actions directly. Box texts go to messages instead, which keeps the interpreter's wording out of
// the expected call lists.
class RecordingHost : public ScriptRunHost, public CloseHost {
public:
    void stop_all_axes() override { calls.push_back("stop all"); }
    void show_script_box(const wxString& message, const wxString& caption) override
    {
        calls.push_back("box " + caption.utf8_string());
        messages.push_back(message.utf8_string());
        // The callback is taken out and cleared before it runs, so a box opened from inside it
        // would not start it a second time. The explicit null is needed because a moved-from
        // std::function has an unspecified value.
        if (during_box) {
            auto run = std::move(during_box);
            during_box = nullptr;
            run();
        }
    }
    void add_message_log_line(const wxString& line) override { calls.push_back("log " + line.utf8_string()); }
    void start_script_tick(int interval_ms, bool repeating) override
    {
        calls.push_back("tick " + std::to_string(interval_ms) + (repeating ? " repeating" : " once"));
    }
    void stop_script_tick() override { calls.push_back("tick stopped"); }
    bool window_closing() const override { return closing; }

    bool ask_exit_question() override
    {
        calls.push_back("ask");
        return answer_yes;
    }
    void shut_down_session() override { calls.push_back("shut down"); }
    void hide_for_close() override { calls.push_back("hide"); }
    void destroy_main_window() override { calls.push_back("destroy"); }
    void call_later(std::function<void()> call) override
    {
        calls.push_back("later");
        later.push_back(std::move(call));
    }
    void run_later()
    {
        // The queue is emptied before the calls run. A call that queues another one then appends
        // to the fresh list instead of the vector being walked, and that new call waits for the
        // next run_later.
        auto pending = std::move(later);
        later.clear();
        for (auto& call : pending)
            call();
    }

    Calls calls;
    std::vector<std::string> messages;
    std::function<void()> during_box;
    std::vector<std::function<void()>> later;
    bool closing = false;
    bool answer_yes = true;
};

// The interpreter's events reach the run as the window's event table hands them on.
class ScriptEventRelay : public wxEvtHandler {
public:
    explicit ScriptEventRelay(ScriptRun& run) : run(run)
    {
        Bind(SCRIPT_PRINT_EVENT, &ScriptEventRelay::relay, this);
        Bind(SCRIPT_ERROR_EVENT, &ScriptEventRelay::relay, this);
    }

private:
    // One handler serves both event types, and the type alone decides whether the run takes the
    // text as an error or as a print.
    void relay(ScriptEvent& event) { run.on_message(event.GetEventType() == SCRIPT_ERROR_EVENT, event.text(), event.line()); }
    ScriptRun& run;
};

class ScriptRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The interpreter sends its events to the relay, which passes them to the run that owns
        // this state, so a script's error comes back to the object that started it.
        run.state = std::make_shared<ScriptState>(&relay, wxID_ANY);
        ASSERT_TRUE(run.state->is_ok());
        run.tick_interval = 100;
    }

    // Members are constructed in this order, and it matters: the close sequence takes the host,
    // the run takes both, and the relay takes the run.
    RecordingHost host;
    CloseSequence close{host};
    ScriptRun run{host, close};
    ScriptEventRelay relay{run};
};

// These match what the host records for a box: the word "box", a space and the caption.
const std::string ERROR_BOX = std::string("box ") + SCRIPT_ERROR_CAPTION;
const std::string TICK_BOX = std::string("box ") + SCRIPT_TICK_CAPTION;

}  // namespace

TEST_F(ScriptRunTest, ATickReArmsOnlyAfterSuccessAndNeverAtIntervalZero)
{
    // Each row defines or removes tick by a script, then makes one tick. The rows share one script
    // state, so the row without a tick function has to clear the one left by the row before.
    struct Case {
        const char* name;
        const char* script;
        int32_t interval;
        bool closing;
        Calls calls;
    };
    const Case cases[] = {
        {"a tick that runs", "function tick() end", 100, false, {"tick 100 once"}},
        {"interval 0", "function tick() end", 0, false, {}},
        {"while the window closes", "function tick() end", 100, true, {}},
        {"no tick function", "tick = nil", 100, false, {"tick stopped"}},
        // The error stops the axes before its box; the tick's own box comes after it.
        {"a tick that raises", "function tick() error('lost') end", 100, false,
         {"stop all", ERROR_BOX, "tick stopped", TICK_BOX}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(run.run_main_script(c.script));
        // The script's own calls are dropped here, so the comparison sees just what the tick did.
        host.calls.clear();
        run.tick_interval = c.interval;
        host.closing = c.closing;
        run.tick();
        EXPECT_EQ(host.calls, c.calls);
        // The run must be idle again on each of these paths, the raised error included; otherwise
        // later work would find it busy.
        EXPECT_TRUE(run.idle);
    }
}

TEST_F(ScriptRunTest, StartingToTickFollowsTheInterval)
{
    // False arms the timer for one shot and true for repeating shots. With interval 0 the third
    // call stops the timer, so the list ends in "tick stopped" instead of a third start.
    run.start_ticking(false);
    run.start_ticking(true);
    run.tick_interval = 0;  // an edit with interval 0 arms nothing either
    run.start_ticking(true);
    EXPECT_EQ(host.calls, (Calls{"tick 100 once", "tick 100 repeating", "tick stopped"}));
}

TEST_F(ScriptRunTest, EveryErrorStopsTheAxesAndOnlyOneBoxIsUpAtATime)
{
    // While the first box is up, a script's timer raises again: its error goes to the log.
    host.during_box = [&] { EXPECT_FALSE(run.run_main_script("error('second')")); };
    EXPECT_FALSE(run.run_main_script("error('first')"));
    ASSERT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(host.calls[0], "stop all");
    EXPECT_EQ(host.calls[1], ERROR_BOX);
    EXPECT_EQ(host.calls[2], "stop all");
    // Calling rfind with position 0 tests for a prefix: the log line must begin with the caption
    // and a colon, and the error text comes after that.
    EXPECT_EQ(host.calls[3].rfind("log " + std::string(SCRIPT_ERROR_CAPTION) + ": ", 0), 0u) << host.calls[3];
    EXPECT_NE(host.calls[3].find("second"), std::string::npos);
    EXPECT_NE(host.messages[0].find("first"), std::string::npos);

    // Once the box is closed, the next error has a box of its own; prints show nothing.
    host.calls.clear();
    EXPECT_TRUE(run.run_main_script("print('fine')"));
    EXPECT_EQ(run.last_message, "fine");
    // The leading newline moves the error to the second line of the script, which is the 2
    // expected in last_line.
    EXPECT_FALSE(run.run_main_script("\nerror('third')"));
    EXPECT_EQ(host.calls, (Calls{"stop all", ERROR_BOX}));
    EXPECT_EQ(run.last_line, 2);
}

TEST_F(ScriptRunTest, TheSettingsPlaceholderIsNoChosenScript)
{
    // Both values count as no choice. The full comparison also shows that the axes are not
    // stopped, as they would be for a script error.
    for (const char* path : {"<none>", ""}) {
        SCOPED_TRACE(path);
        host.calls.clear();
        run.run_chosen_script(path);
        EXPECT_EQ(host.calls, (Calls{std::string("box ") + NO_SCRIPT_CHOSEN_CAPTION}));  // no "cannot open" error
    }
}

TEST_F(ScriptRunTest, ACloseDuringARunWaitsForItAndATickAfterItDoesNotRun)
{
    ASSERT_TRUE(run.run_main_script("function tick() ticked = true end"));
    // The run itself holds the close back. A request made inside the callback asks and hides the
    // window at once, but the shutdown is queued only when the run returns, which adds "later".
    run.run([&](ScriptState&) {
        close.request_close();
        EXPECT_EQ(host.calls, (Calls{"ask", "hide"}));
        return ScriptCallResult::RAN;
    });
    EXPECT_EQ(host.calls, (Calls{"ask", "hide", "later"}));
    host.calls.clear();
    run.tick();  // a tick already queued
    // The host still reports that the window is not closing, so it is the agreed close that keeps
    // this tick from running. Had it run, it would have re-armed the timer and recorded "tick 100
    // once".
    EXPECT_TRUE(host.calls.empty());
    host.run_later();
    EXPECT_EQ(host.calls, (Calls{"shut down", "destroy"}));
}

TEST(CloseSequence, AsksThenShutsDownAtOnceOrOnceTheLastRunHasReturned)
{
    // The first list covers two requests in a row, the second what follows once the hold is gone
    // and the queued calls have run.
    struct Case {
        const char* name;
        bool held;
        bool yes;
        Calls at_request;
        Calls after_release;
    };
    const Case cases[] = {
        {"idle, Yes", false, true, {"ask", "shut down", "destroy"}, {}},
        {"idle, No", false, false, {"ask", "ask"}, {}},  // after No the next close asks again
        {"held, Yes", true, true, {"ask", "hide"}, {"later", "shut down", "destroy"}},
        {"held, No", true, false, {"ask", "ask"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        host.answer_yes = c.yes;
        CloseSequence close(host);
        {
            // The hold ends with this block. Its destructor then queues the close after the calls
            // were cleared, so "later" belongs to the second list.
            std::unique_ptr<CloseSequence::Deferral> hold;
            if (c.held)
                hold = std::make_unique<CloseSequence::Deferral>(close);
            close.request_close();
            close.request_close();  // after Yes, a second request while one is on its way asks nothing
            EXPECT_EQ(host.calls, c.at_request);
            host.calls.clear();
        }
        host.run_later();
        EXPECT_EQ(host.calls, c.after_release);
    }
}

TEST(CloseSequence, ARunBegunBeforeTheDeferredCloseRunsHoldsItAgain)
{
    RecordingHost host;
    CloseSequence close(host);
    {
        const CloseSequence::Deferral hold(close);
        close.request_close();
    }
    {
        const CloseSequence::Deferral again(close);
        host.run_later();  // the close finds a run in progress and leaves it to that run's end
        // The list is unchanged by run_later: with a new hold in place the queued close does
        // nothing. The end of that hold queues it once more, which gives the second "later" below.
        EXPECT_EQ(host.calls, (Calls{"ask", "hide", "later"}));
    }
    host.run_later();
    EXPECT_EQ(host.calls, (Calls{"ask", "hide", "later", "later", "shut down", "destroy"}));
    EXPECT_TRUE(close.shut_down());
    // After the shutdown the query agrees without asking, and the count of six calls proves that
    // neither the question nor the shutdown is repeated.
    EXPECT_TRUE(close.query_close_and_shutdown());  // the application asks again: nothing more
    EXPECT_EQ(host.calls.size(), 6u);
}
