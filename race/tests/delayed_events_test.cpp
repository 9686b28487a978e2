/*
 * Checks that DelayedEvents delivers each event on the first Update after its delay has run out,
 * in posting order. It also checks that events posted while delivering wait for a later Update,
 * and that Clear drops everything.
 */
#include "race/delayed_events.h"

#include "core/event_listener.h"
#include "core/event_system.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Remembers the boost-end objects it receives; may post a follow-up event
// from inside a delivery.
struct BoostListener : EventListener {
    void HandleEvent(const Event& event) override
    {
        if (event.type != EVENT_BOOST_END)
            return;
        received.push_back(static_cast<const BoostEndEvent&>(event).object);
        // Posts its follow-up only on the first delivery, so the chain stops after one.
        if (queue && received.size() == 1)
            queue->PostDelayed(std::make_unique<BoostEndEvent>(99), 0.0);
    }
    std::vector<int> received;
    DelayedEvents* queue = nullptr;
};

struct DelayedEventsTest : testing::Test {
    void SetUp() override { events = EventSystem::Acquire(); }
    void TearDown() override { EventSystem::Release(); }
    EventSystem* events = nullptr;
};

// Twenty frames of 100 ms use up exactly 2000 ms, not yet past zero. The 21st frame reaches -100
// and delivers 1 and 3, and the 22nd delivers 2, whose delay was 2100.
TEST_F(DelayedEventsTest, EventsArriveOnTheFirstFrameTheirDelayHasPassedInPostingOrder)
{
    BoostListener listener;
    DelayedEvents queue;
    queue.PostDelayed(std::make_unique<BoostEndEvent>(1), 2000.0);
    queue.PostDelayed(std::make_unique<BoostEndEvent>(2), 2100.0);
    queue.PostDelayed(std::make_unique<BoostEndEvent>(3), 2000.0);

    // Frames of 100 ms: 2000 ms have not passed "below 0" until the 21st.
    for (int frame = 1; frame <= 20; ++frame)
        queue.Update(100.0, events);
    EXPECT_TRUE(listener.received.empty());
    queue.Update(100.0, events);
    EXPECT_EQ(listener.received, (std::vector<int>{1, 3}));
    queue.Update(100.0, events);
    EXPECT_EQ(listener.received, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(queue.Count(), 0);
}

TEST_F(DelayedEventsTest, AnEventPostedDuringDeliveryWaitsForTheNextUpdate)
{
    BoostListener listener;
    DelayedEvents queue;
    listener.queue = &queue;
    queue.PostDelayed(std::make_unique<BoostEndEvent>(5), 10.0);
    queue.Update(50.0, events);
    EXPECT_EQ(listener.received, (std::vector<int>{5}));
    EXPECT_EQ(queue.Count(), 1); // the follow-up, not counted down yet
    queue.Update(1.0, events);
    EXPECT_EQ(listener.received, (std::vector<int>{5, 99}));
}

TEST_F(DelayedEventsTest, ClearDropsPendingEventsSoNoneReachesALaterRace)
{
    BoostListener listener;
    DelayedEvents queue;
    queue.PostDelayed(std::make_unique<RespawnEvent>(7, 0.5, 1.0, 2.0), 2000.0);
    queue.PostDelayed(std::make_unique<BoostEndEvent>(8), 2000.0);
    // A null event is never queued, so the count stays at 2.
    queue.PostDelayed(nullptr, 0.0);
    EXPECT_EQ(queue.Count(), 2);
    queue.Clear();
    queue.Update(5000.0, events);
    EXPECT_TRUE(listener.received.empty());
    EXPECT_EQ(queue.Count(), 0);
}

} // namespace
