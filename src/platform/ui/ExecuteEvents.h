// Delivers one pointer event to an object's handlers of one interface, and finds which
// object up the hierarchy takes an event (the engine's bubbling rule: the first object,
// starting at the one hit, with an enabled component implementing the interface).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

#include <vector>

class ExecuteEvents {
  public:
    template <class Handler> static bool CanHandle(const GameObject& object) {
        for (const auto& component : object.components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
                return true;
            }
        }
        return false;
    }

    // Calls fn(handler, data) on every enabled handler of the object; whether there was one.
    template <class Handler, class Fn>
    static bool Execute(GameObject* object, PointerEventData& data, Fn fn) {
        if (!object || !object->isAlive() || !object->activeInHierarchy()) {
            return false;
        }
        std::vector<Ref<Component>> handlers;
        for (const auto& component : object->components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
                handlers.emplace_back(component.get());
            }
        }
        for (const Ref<Component>& c : handlers) {
            if (c && c->isActiveAndEnabled()) {
                fn(*dynamic_cast<Handler*>(c.get()), data);
            }
        }
        return !handlers.empty();
    }

    // The object that takes the event: `object` or its nearest ancestor with a handler.
    template <class Handler> static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* g = object; g; g = g->ParentObject()) {
            if (g->activeInHierarchy() && CanHandle<Handler>(*g)) {
                return g;
            }
        }
        return nullptr;
    }

    // Sends the event to GetEventHandler(object); returns the object that took it.
    template <class Handler, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, Fn fn) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) {
            Execute<Handler>(target, data, fn);
        }
        return target;
    }
};
