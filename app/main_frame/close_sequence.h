#pragma once

#include <functional>

// What closing asks of the main window.
class CloseHost {
public:
    virtual ~CloseHost() = default;
    // False when the operator answered No; true at once when the question is switched off.
    virtual bool ask_exit_question() = 0;
    // Saves the window state and the settings, then shuts the device down and closes it.
    virtual void shut_down_session() = 0;
    // A close while a script or the outside editor runs: no tick is re-armed, the window goes out
    // of sight and waits for them to return.
    virtual void hide_for_close() = 0;
    // The main window goes; the program ends with it (the application sees to the other windows).
    virtual void destroy_main_window() = 0;
    // Runs call once the events being handled now have returned.
    virtual void call_later(std::function<void()> call) = 0;
};

// The main window's close: the question, the wait while a script or the outside editor runs
// (deleting the window under them would pull it away), the shutdown, and the windows' end.
class CloseSequence {
public:
    explicit CloseSequence(CloseHost& host) : host(host) {}

    // The close box, the exit menu, a script destroying the main window: asks, then shuts down
    // at once or, while a run is held, once the last run has returned.
    void request_close();
    // Asks and shuts down without destroying: true when the window may then be destroyed.
    bool query_close_and_shutdown();

    // Holds a close back for its lifetime: wraps whole handlers, boxes after a run included.
    class Deferral {
    public:
        explicit Deferral(CloseSequence& sequence) : sequence(sequence) { sequence.begin_deferral(); }
        ~Deferral() { sequence.end_deferral(); }
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;

    private:
        CloseSequence& sequence;
    };

    bool close_pending() const { return pending; }  // asked and answered Yes, waiting for a run
    bool shut_down() const { return session_shut_down; }
    bool held() const { return depth > 0; }

private:
    void begin_deferral();
    void end_deferral();
    void finish_deferred_close();
    void shut_down_and_destroy();

    CloseHost& host;
    int depth = 0;
    bool pending = false;
    bool session_shut_down = false;
};
