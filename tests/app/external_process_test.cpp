/*
 * Starts real programs through ExternalProcess::start and checks their arguments, their exit
 * status and whether their end reaches the callback. The end arrives through the event loop, so
 * the tests have to let events run before they judge.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/weakref.h>

#include <optional>
#include <string>

#include "app/services/external_process.h"
#include "tests/app/app_test_support.h"
#include "tests/support/sim_workspace.h"
#include "tests/support/wx_test_support.h"
#include "tests/tool_windows/file_bytes.h"

TEST(ExternalProcess, ArgumentsArriveWholeAndTheEndReachesTheLivingParent)
{
    TempWorkspace workspace;
    auto* parent = new wxFrame(g_test_frame, wxID_ANY, "parent");
    const std::string output = workspace.path() + "/out put.txt";
    std::optional<int> status;
    wxString text_at_end;
    // Quotes, spaces and a semicolon stay inside their argument: no shell reads them.
    const long pid = ExternalProcess::start(
        parent, {"/bin/sh", "-c", "printf '%s|' \"$1\" \"$2\" > \"$3\"; exit 3", "sh", "a b", "'x\"; echo y", output},
        "the text", [&](ExternalProcess& process, int exit_status) {
            status = exit_status;
            text_at_end = process.text;
        });
    ASSERT_NE(pid, 0);
    ASSERT_TRUE(wait_for([&] { return status.has_value(); }, std::chrono::seconds(10)));
    EXPECT_EQ(*status, 3);
    EXPECT_EQ(text_at_end, "the text");
    // printf repeats its format for each argument, so each one that arrived whole ends in its own
    // bar.
    EXPECT_EQ(file_bytes(output), "a b|'x\"; echo y|");
    parent->Destroy();
    handle_pending_events();
}

TEST(ExternalProcess, AnEndAfterTheParentIsGoneReachesNothing)
{
    wxWeakRef<wxFrame> parent = new wxFrame(g_test_frame, wxID_ANY, "parent");
    bool called = false;
    const long pid = ExternalProcess::start(parent.get(), {"/bin/sleep", "0.3"}, "",
                                            [&](ExternalProcess&, int) { called = true; });
    ASSERT_NE(pid, 0);
    // Deleted directly, because Destroy would keep a top-level window alive until pending
    // deletions are handled, and the parent has to be gone before the program ends.
    delete parent.get();
    EXPECT_EQ(parent.get(), nullptr);
    // Reaped: the toolkit has handled the end, and what the end queued is handled next.
    ASSERT_TRUE(wait_for([pid] { return process_reaped(pid); }, std::chrono::seconds(30)));
    // Without this the check below could pass only because the end was still waiting in the queue.
    ASSERT_TRUE(handle_pending_events());
    EXPECT_FALSE(called);
}

TEST(ExternalProcess, AProgramThatCannotStartReportsZeroAndNeverEnds)
{
    auto* parent = new wxFrame(g_test_frame, wxID_ANY, "parent");
    bool called = false;
    // A return value of 0 means that no process was started, so no callback may follow.
    EXPECT_EQ(ExternalProcess::start(parent, {"/nonexistent/editor program", "x"}, "",
                                     [&](ExternalProcess&, int) { called = true; }),
              0);
    ASSERT_TRUE(handle_pending_events());
    EXPECT_FALSE(called);
    parent->Destroy();
    handle_pending_events();
}
