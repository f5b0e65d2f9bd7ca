/*
 * Keeps the answers in a static map from name to flag and the requests in a static list.
 */
#include "platform/device/Permission.h"

#include "platform/core/Debug.h"

bool Permission::HasUserAuthorizedPermission(const std::string& permission) {
    auto it = granted_.find(permission);
    // A name with no entry reads as granted, so only a stored false denies.
    return it == granted_.end() || it->second;
}

void Permission::RequestUserPermission(const std::string& permission) {
    Debug::Log("Permission: requested " + permission);
    requests_.push_back(permission);
    granted_[permission] = true;
}

void Permission::SetGranted(const std::string& permission, bool granted) {
    granted_[permission] = granted;
}

void Permission::Reset() {
    granted_.clear();
    requests_.clear();
}
