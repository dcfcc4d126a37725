/*
 * Looks through the network interfaces for one that is running, is not loopback and has an IPv4 or
 * IPv6 address. If the list cannot be had, the answer is no.
 */
#include "Engine/Net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace Engine {

bool IsNetworkReachable()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may have no address at all.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOut = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        if (leadsOut && (family == AF_INET || family == AF_INET6))
            return true;
    }
    return false;
}

} // namespace Engine
