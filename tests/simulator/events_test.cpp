/*
 * Checks on which thread, in what order and until when simulated events reach a registered
 * callback. The tests open the device, register the callback, fire events, wait for the delivery
 * and then take the log. Taking empties the log, so a later take shows just what came since.
 */
#include "tests/simulator/sim_fixture.h"

TEST_F(SimulatedDevice, EventsFromTheDeviceThreadArriveInOrderWithTheirValues)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    // Registering reports events of its own; they are awaited and dropped here so that the count
    // below is exactly 500 + 3.
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    EventLog::take();

    sim_fire_events_from_device(1234, 100, -7, 500, 0);
    sim_fire_events_from_device(1235, 0, 0, 3, 5);
    ASSERT_EQ(sim_wait_for_events(5000), 1);
    const std::vector<ReceivedEvent> events = EventLog::take();
    ASSERT_EQ(events.size(), 503u);
    for (int index = 0; index < 500; ++index) {
        EXPECT_EQ(events[index].code, 1234);
        EXPECT_EQ(events[index].value, 100 + index);
        EXPECT_EQ(events[index].value2, -7);
        EXPECT_NE(events[index].thread, std::this_thread::get_id());
    }
    EXPECT_EQ(events.back().code, 1235);

    sim_fire_event(3, 1000, 1, 2);  // on the caller's thread
    // No wait is needed: the callback has already run inside the call above.
    const std::vector<ReceivedEvent> now = EventLog::take();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].source, 3);
    EXPECT_EQ(now[0].thread, std::this_thread::get_id());
}

TEST_F(SimulatedDevice, BusyStateSwitchReportsItsEvents)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    ASSERT_EQ(device_e060_ii(0, 1), DEVICE_OK);
    ASSERT_EQ(device_e060_ii(0, 0), DEVICE_OK);
    ASSERT_EQ(sim_wait_for_events(2000), 1);
    std::vector<int32_t> values;
    for (const ReceivedEvent& event : EventLog::with_code(1008))
        values.push_back(event.value);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 0}));  // the state at registration, then each switch
}

TEST_F(SimulatedDevice, NoCallbackAfterCloseOrUnregistering)
{
    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, EventLog::callback), DEVICE_OK);
    sim_fire_events_from_device(1234, 0, 0, 100000, 0);  // many still queued at the close
    ASSERT_EQ(device_close(0), DEVICE_OK);  // joins the device thread: what was delivered is all
    // Drops what arrived before the close. Taken any earlier, events delivered during the close
    // would stay in the log and fail the check below.
    EventLog::take();
    sim_fire_events_from_device(1234, 0, 0, 10, 0);
    sim_fire_event(0, 1234, 0, 0);
    device_e060_ii(0, 1);
    // The wait must succeed with the device closed too; only then does an empty log show that
    // nothing was delivered late.
    EXPECT_EQ(sim_wait_for_events(2000), 1);
    EXPECT_TRUE(EventLog::take().empty());

    ASSERT_EQ(device_open("bench", 0), DEVICE_OK);
    ASSERT_EQ(device_set_event_callback(0, nullptr), DEVICE_OK);
    sim_fire_events_from_device(1234, 0, 0, 10, 0);
    sim_fire_event(0, 1234, 0, 0);
    EXPECT_EQ(sim_wait_for_events(2000), 1);
    EXPECT_TRUE(EventLog::take().empty());
}
