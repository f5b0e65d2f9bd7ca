// Answers from the native side reach the game as SendMessage(objectName, method, text).
// Messages may be posted from any thread; they are delivered on the main thread at the
// start of the next frame to the component of that object that registered the method
// (Component::RegisterMessageHandler).
#pragma once

#include <mutex>
#include <string>
#include <vector>

class NativeMessages {
  public:
    static void SendMessage(const std::string& objectName, const std::string& method,
                            const std::string& text);
    // Engine side: delivers every queued message. Returns how many were delivered.
    static size_t Deliver();
    static void Clear();

  private:
    struct Message {
        std::string objectName;
        std::string method;
        std::string text;
    };
    static std::mutex& Mutex();
    static std::vector<Message>& Queue();
};

inline void SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    NativeMessages::SendMessage(objectName, method, text);
}
