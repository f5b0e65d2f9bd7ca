// A multicast notification. Subscribers are added and removed by identity (object and
// member function, see Delegate), so removing names the same handler that was added.
// Raising with no subscribers does nothing; handlers may subscribe or unsubscribe while
// the action is being raised (the change applies from the next raise).
#pragma once

#include "platform/core/Delegate.h"

#include <algorithm>
#include <vector>

template <class... Args> class Action {
  public:
    void Add(const Delegate<Args...>& d) { handlers_.push_back(d); }
    template <class T> void Add(T* target, void (T::*method)(Args...)) {
        Add(Delegate<Args...>(target, method));
    }

    // Removes the last subscription equal to d (as the engine's delegate removal does).
    bool Remove(const Delegate<Args...>& d) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == d) {
                handlers_.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    template <class T> bool Remove(T* target, void (T::*method)(Args...)) {
        return Remove(Delegate<Args...>(target, method));
    }

    void Invoke(Args... args) const {
        auto snapshot = handlers_;
        for (const auto& h : snapshot) {
            h(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

  private:
    std::vector<Delegate<Args...>> handlers_;
};
