/*
 * Raises events on the static event bus and reads the order of the calls from one shared string.
 * Each listener adds its letter for a Ping and a dash for a Pong, and can run a single action in
 * the middle of a Ping, which is how the tests change the list while it is being walked. Raise
 * returns what was heard since the last reading and empties the string.
 */
#include "Tool/EventManager.h"

#include <gmock/gmock.h>

using namespace Tool;

namespace {

struct Ping {
    int value = 0;
};
struct Pong {};

struct Listener : IEventListener<Ping>, IEventListener<Pong> {
    Listener(char letter, std::string& log) : name(letter), heard(log) {}

    void OnEvent(Ping) override
    {
        heard += name;
        // The action is moved out before it runs, so a nested Ping does not repeat it, and it
        // outlives a listener that it destroys.
        if (const auto action = std::exchange(once, {}))
            action();
    }
    void OnEvent(Pong) override { heard += '-'; }
    void Listen() { EventRegister::EventStartListening<Ping>(*this); }
    void Leave() { EventRegister::EventStopListening<Ping>(*this); }

    char name;
    std::string& heard;
    std::function<void()> once;
};

struct EventBus : testing::Test {
    std::string Raise()
    {
        EventManager::TriggerEvent(Ping{});
        return std::exchange(heard, {});
    }

    std::string heard;
    // The listeners hold a reference to heard, so it is declared before them.
    Listener a{'a', heard}, b{'b', heard}, c{'c', heard}, d{'d', heard};
};

TEST_F(EventBus, KeepsOneSubscriptionForEachListenerAndType)
{
    b.Listen();
    a.Listen();
    b.Listen();
    EventRegister::EventStartListening<Pong>(b);
    // b keeps its first place, since its second Listen adds nothing.
    EXPECT_EQ(Raise(), "ba");

    b.Leave();
    c.Leave();
    EventManager::TriggerEvent(Pong{});
    EXPECT_EQ(Raise(), "-a");
    EXPECT_FALSE(EventManager::SubscriptionExists(typeid(Ping), b));
    EXPECT_TRUE(EventManager::SubscriptionExists(typeid(Pong), b));
}

TEST_F(EventBus, WalksTheLiveListByPosition)
{
    const auto replaceAll = [&] {
        for (Listener* each : {&a, &b, &c})
            each->Leave();
        d.Listen();
    };
    // The walk goes by index. When a leaves from index 0, b moves there and the walk goes on at
    // index 1 with c, which gives "ac". A new list is not walked from its start, so d waits for
    // the next event.
    const struct {
        const char* what;
        std::function<void()> byA;
        const char *first, *second;
    } cases[] = {
        {"adds one", [&] { d.Listen(); }, "abcd", "abcd"},
        {"leaves", [&] { a.Leave(); }, "ac", "bc"},
        {"removes a later one", [&] { c.Leave(); }, "ab", "ab"},
        {"empties the list and starts another", replaceAll, "a", "d"},
        {"raises again", [] { EventManager::TriggerEvent(Ping{}); }, "aabcbc", "abc"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        for (Listener* each : {&a, &b, &c})
            each->Listen();
        a.once = row.byA;
        EXPECT_EQ(Raise(), row.first);
        EXPECT_EQ(Raise(), row.second);
        for (Listener* each : {&a, &b, &c, &d})
            each->Leave();
    }
}

TEST_F(EventBus, ForgetsAListenerThatIsDestroyedInItsOwnCall)
{
    auto brief = std::make_unique<Listener>('x', heard);
    a.Listen();
    brief->Listen();
    EventRegister::EventStartListening<Pong>(*brief);
    brief->once = [&] { brief.reset(); };

    EXPECT_EQ(Raise(), "ax");
    EventManager::TriggerEvent(Pong{});
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventBus, PassesAListenersExceptionToTheRaiser)
{
    a.Listen();
    b.Listen();
    a.once = [] { throw std::runtime_error("oops"); };
    EXPECT_THROW(Raise(), std::runtime_error);
    // The throw ended the first walk before b and left an "a" in the string, which the second walk
    // follows with "ab".
    EXPECT_EQ(Raise(), "aab");
}

} // namespace
