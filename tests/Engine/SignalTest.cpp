/*
 * Checks that a listener may drop all listeners, add others or destroy the signal while being
 * called.
 */
#include "Engine/Core/Signal.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Signal, AListenerMayRewireOrDestroyIt)
{
    const Lifetime owner;
    std::string heard;
    auto signal = std::make_unique<Signal<>>();
    const auto listen = [&](char name) { signal->Connect(owner, [&heard, name] { heard += name; }); };

    // Drops 'a' before its turn and itself while running; 'b' and 'c' wait for the next call.
    signal->Connect(owner, [&] {
        signal->DisconnectAll();
        listen('b');
        listen('c');
    });
    listen('a');
    (*signal)();
    EXPECT_EQ(heard, "");

    signal->Connect(owner, [&] { signal.reset(); });
    listen('d');
    (*signal)();
    EXPECT_EQ(heard, "bc");
}

} // namespace
} // namespace Engine
