// GameApplication: quit on EVENT_QUIT, one nested EVENT_QUIT for an
// EVENT_ERROR, the race clock line shown only between race start and end.
#include "core/event_system.h"
#include "screens/game_application.h"
#include "screens/menu_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Remembers the type of every event it receives, in order.
class EventLog : public EventListener {
public:
    void HandleEvent(const Event& event) override { types.push_back(event.type); }
    std::vector<int> types;
};

class GameApplicationTest : public ::testing::Test {
protected:
    // The log registers first, so the application receives every event before it.
    GameApplicationTest() : m_pApplication(GameApplication::Acquire()) {}
    ~GameApplicationTest() override { GameApplication::Release(); }

    EventLog log;
    GameApplication& application() { return *m_pApplication; }

private:
    GameApplication* m_pApplication;
};

TEST_F(GameApplicationTest, IsOneInstanceCountedByItsAcquisitions)
{
    GameApplication* again = GameApplication::Acquire();
    EXPECT_EQ(again, &application());
    GameApplication::Release();
    EXPECT_FALSE(application().QuitRequested());
}

TEST_F(GameApplicationTest, QuitEventRequestsTheQuit)
{
    EXPECT_FALSE(application().QuitRequested());
    BroadcastEvent(Event(EVENT_QUIT));
    EXPECT_TRUE(application().QuitRequested());
}

TEST_F(GameApplicationTest, AnErrorBecomesExactlyOneQuitDeliveredInsideTheErrorsDelivery)
{
    BroadcastEvent(ErrorEvent("object 7 not found"));
    EXPECT_TRUE(application().QuitRequested());
    // The application receives first and broadcasts the quit, which reaches
    // the log before the log sees the error itself.
    EXPECT_EQ(log.types, (std::vector<int>{EVENT_QUIT, EVENT_ERROR}));
}

TEST_F(GameApplicationTest, RaceClockShowsFromRaceStartToRaceEndAndOtherEventsChangeNothing)
{
    EXPECT_FALSE(application().RaceClockShown());
    BroadcastEvent(Event(EVENT_RACE_START));
    EXPECT_TRUE(application().RaceClockShown());
    for (int type : std::initializer_list<int>{EVENT_CONTACT_BEGIN, EVENT_CONTACT_END, EVENT_BOOST_END, EVENT_EXPLOSION,
                                               EVENT_RESPAWN, 3, 99})
        BroadcastEvent(Event(type));
    EXPECT_TRUE(application().RaceClockShown());
    EXPECT_FALSE(application().QuitRequested());
    BroadcastEvent(Event(EVENT_RACE_END));
    EXPECT_FALSE(application().RaceClockShown());
}

} // namespace
