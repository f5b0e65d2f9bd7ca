// The device's runtime permissions (Android's "android.permission.*" names): whether one
// is granted, and asking for one without waiting for the answer. Desktops have no such
// prompts: every permission counts as granted unless SetGranted says otherwise, and a
// request is logged, kept in requests() and grants the permission.
#pragma once

#include <map>
#include <string>
#include <vector>

class Permission {
  public:
    static bool HasUserAuthorizedPermission(const std::string& permission);
    static void RequestUserPermission(const std::string& permission);

    // Desktop and tests: the answer HasUserAuthorizedPermission gives from now on.
    static void SetGranted(const std::string& permission, bool granted);
    // Every request since the last Reset, in order.
    static const std::vector<std::string>& requests() { return requests_; }
    // Everything granted again, no requests recorded.
    static void Reset();

  private:
    static inline std::map<std::string, bool> granted_;
    static inline std::vector<std::string> requests_;
};
