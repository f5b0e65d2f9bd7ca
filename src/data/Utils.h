// Screen shape and the login day count, for the layouts and the daily catalogue release.
#pragma once

class Utils {
  public:
    // A tablet-shaped screen: width / height, as a float, of 0.6 or more. A screen with no
    // height yet counts as a phone.
    static bool IsPad();
    // The login day count of the player data store: 1 on the day of the first launch.
    static int GetLoginTotalDays();
};
