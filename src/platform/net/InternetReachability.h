// Whether the device has a network to reach the internet through: on the desktop, any
// network interface other than loopback that is up and has an address. It says nothing
// about a particular server (a request tells that). Tests and the program can set the
// answer (for playing the "no network" start-up), and clear it again.
#pragma once

#include <optional>

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

class InternetReachability {
  public:
    static NetworkReachability Current();
    static void SetOverride(std::optional<NetworkReachability> reachability);

  private:
    static std::optional<NetworkReachability>& override();
};
