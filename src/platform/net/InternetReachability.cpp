/*
 * Answers from the override when one is set, and otherwise scans the system's network interfaces
 * anew on each call. The scan can only tell a local network from none, so the carrier value comes
 * from an override alone.
 */
#include "platform/net/InternetReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace {

bool IsUsableInterface(const ifaddrs& entry) {
    // An interface may be listed without an address, so this test must come before the family is
    // read.
    if (!entry.ifa_addr) {
        return false;
    }
    int family = entry.ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) {
        return false;
    }
    unsigned flags = entry.ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

} // namespace

std::optional<NetworkReachability>& InternetReachability::override() {
    static std::optional<NetworkReachability> value;
    return value;
}

void InternetReachability::SetOverride(std::optional<NetworkReachability> reachability) {
    override() = reachability;
}

NetworkReachability InternetReachability::Current() {
    if (override()) {
        return *override();
    }
    ifaddrs* list = nullptr;
    // A failed query counts as no network, and there is no list to free.
    if (getifaddrs(&list) != 0) {
        return NetworkReachability::NotReachable;
    }
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next) {
        reachable = IsUsableInterface(*entry);
    }
    freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
