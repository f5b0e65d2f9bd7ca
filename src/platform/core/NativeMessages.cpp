/*
 * Queues messages under a mutex and later hands them, in posting order, to components of the named
 * object. The first live component that accepts a message ends the search for it.
 */
#include "platform/core/NativeMessages.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

std::mutex& NativeMessages::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<NativeMessages::Message>& NativeMessages::Queue() {
    static std::vector<Message> queue;
    return queue;
}

void NativeMessages::SendMessage(const std::string& objectName, const std::string& method,
                                 const std::string& text) {
    std::lock_guard lock(Mutex());
    Queue().push_back({objectName, method, text});
}

size_t NativeMessages::Deliver() {
    std::vector<Message> batch;
    {
        std::lock_guard lock(Mutex());
        // Taking the whole queue and releasing the lock before delivery lets a handler post again
        // without deadlock; such messages wait for the next Deliver.
        batch.swap(Queue());
    }
    for (const Message& m : batch) {
        GameObject* target = GameObject::Find(m.objectName);
        bool delivered = false;
        if (target) {
            for (const auto& c : target->components()) {
                if (c->isAlive() && c->DeliverMessage(m.method, m.text)) {
                    delivered = true;
                    break;
                }
            }
        }
        if (!delivered) {
            Debug::LogWarning("SendMessage " + m.objectName + "." + m.method + " has no receiver");
        }
    }
    // Counts the whole batch, including messages that found no receiver.
    return batch.size();
}

void NativeMessages::Clear() {
    std::lock_guard lock(Mutex());
    Queue().clear();
}
