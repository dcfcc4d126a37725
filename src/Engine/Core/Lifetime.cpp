#include "Engine/Core/Lifetime.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Counters {
    std::deque<uint32_t> all;
    std::vector<uint32_t*> idle;
};

Counters& TheCounters()
{
    // Never destroyed: static objects may hold a Lifetime or a Watch until the very end of the process.
    static auto* counters = new Counters;
    return *counters;
}

} // namespace

Lifetime::Lifetime()
{
    Counters& counters = TheCounters();
    if (counters.idle.empty()) {
        m_Counter = &counters.all.emplace_back();
    } else {
        m_Counter = counters.idle.back();
        counters.idle.pop_back();
    }
}

Lifetime::~Lifetime()
{
    Renew();
    TheCounters().idle.push_back(m_Counter);
}

} // namespace Engine
