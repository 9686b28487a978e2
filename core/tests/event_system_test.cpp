/*
 * Tests the event system's listener list and its reference-counted instance. Constructing a
 * listener registers it at the head of the list and holds the instance; destroying it unregisters
 * it and lets go. Broadcast hands the event to each listener from the head, so the newest hears
 * first. A listener may broadcast from inside its own HandleEvent, and that inner broadcast runs
 * to its end before the outer one moves on. Each test balances every Acquire with a Release so the
 * count is back at zero for the next.
 */
#include "core/event_listener.h"
#include "core/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes "<name>:<type>" into a shared log for every event it receives.
class RecordingListener : public EventListener {
public:
    // Constructing the base registers this listener at the head, so later objects hear first.
    RecordingListener(std::string listenerName, std::vector<std::string>& eventLog)
        : name(std::move(listenerName)), log(eventLog)
    {
    }
    void HandleEvent(const Event& event) override { log.push_back(name + ":" + std::to_string(event.type)); }

    std::string name;
    // A reference: each listener must be destroyed before the log it writes to, which declaring
    // the log first in every test ensures.
    std::vector<std::string>& log;
};

// Behaves like the game application: an error turns into a quit broadcast.
class QuitOnError : public RecordingListener {
public:
    using RecordingListener::RecordingListener;
    void HandleEvent(const Event& event) override
    {
        RecordingListener::HandleEvent(event);
        if (event.type == EVENT_ERROR) {
            // The cast relies on every EVENT_ERROR event being an ErrorEvent.
            lastError = static_cast<const ErrorEvent&>(event).message;
            EventSystem::Acquire()->Broadcast(Event(EVENT_QUIT), this);
            // Balances the Acquire above, so the nested broadcast leaves the count as it found it.
            EventSystem::Release();
        }
    }
    std::string lastError;
};

std::vector<std::string> Deliveries(std::initializer_list<const char*> names, int type)
{
    std::vector<std::string> result;
    for (const char* name : names)
        result.push_back(std::string(name) + ":" + std::to_string(type));
    return result;
}

} // namespace

TEST(EventSystemTest, BroadcastReachesTheNewestListenerFirst)
{
    std::vector<std::string> log;
    RecordingListener a("A", log), b("B", log), c("C", log);
    EventSystem* events = EventSystem::Acquire();

    events->Broadcast(Event(EVENT_RACE_START));
    // Each listener was linked at the head when built, so C, built last, hears first.
    EXPECT_EQ(log, Deliveries({"C", "B", "A"}, EVENT_RACE_START));

    // An event type nobody handles still reaches everybody and changes nothing.
    log.clear();
    events->Broadcast(Event(123));
    EXPECT_EQ(log, Deliveries({"C", "B", "A"}, 123));
    EventSystem::Release();
}

TEST(EventSystemTest, RegisteringAgainMovesAListenerToTheHeadWithoutDuplicates)
{
    std::vector<std::string> log;
    RecordingListener a("A", log), b("B", log), c("C", log);
    EventSystem* events = EventSystem::Acquire();

    events->Unregister(&a);
    EXPECT_EQ(a.next, nullptr);
    events->Register(&a);
    events->Register(&b); // already registered: moves, is not linked twice
    events->Broadcast(Event(EVENT_QUIT));
    // Trace: C,B,A; without a it is C,B; registering a gives A,C,B; registering b again moves it
    // to the head, giving B,A,C.
    EXPECT_EQ(log, Deliveries({"B", "A", "C"}, EVENT_QUIT));

    log.clear();
    events->Unregister(&c);
    events->Unregister(&c); // not registered any more: nothing happens
    events->Broadcast(Event(EVENT_QUIT));
    EXPECT_EQ(log, Deliveries({"B", "A"}, EVENT_QUIT));
    EventSystem::Release();
}

TEST(EventSystemTest, ErrorTurnsIntoExactlyOneQuitNestedInsideTheFirstDelivery)
{
    std::vector<std::string> log;
    RecordingListener a("A", log);
    QuitOnError app("App", log);
    RecordingListener c("C", log);

    EventSystem::Acquire()->Broadcast(ErrorEvent("Object Database does not exist"));
    EventSystem::Release();

    // Type 4 is the error and 2 the quit: C and App get the error, App's quit then reaches C, App
    // and A, and only then does the error go on to A.
    const std::vector<std::string> expected = {"C:4", "App:4", "C:2", "App:2", "A:2", "A:4"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(app.lastError, "Object Database does not exist");
}

TEST(EventSystemTest, TheInstanceLivesWhileAnyoneHoldsIt)
{
    ASSERT_EQ(EventSystem::AcquireCount(), 0);
    {
        std::vector<std::string> log;
        RecordingListener a("A", log);
        EXPECT_EQ(EventSystem::AcquireCount(), 1);
        EventSystem* held = EventSystem::Acquire();
        EXPECT_EQ(EventSystem::AcquireCount(), 2);
        {
            RecordingListener b("B", log);
            EXPECT_EQ(held->head, &b);
        }
        EXPECT_EQ(held->head, &a) << "a destroyed listener unregisters itself";
        EventSystem::Release();
    }
    EXPECT_EQ(EventSystem::AcquireCount(), 0);
    EventSystem::Release(); // an extra release does nothing
    EXPECT_EQ(EventSystem::AcquireCount(), 0);

    EventSystem* fresh = EventSystem::Acquire();
    EXPECT_EQ(fresh->head, nullptr) << "a new instance starts with no listeners";
    EventSystem::Release();
}
