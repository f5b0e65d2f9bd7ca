// Drives the running web requests: one libcurl multi handle, advanced without blocking once
// per frame from an engine frame hook (input phase), so requests end on the main thread and
// routines waiting for them resume in the same frame. The hook is added with the first
// request and again after Engine::Reset. No threads, no sockets of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

class WebRequest;

class WebRequestPoller {
  public:
    static WebRequestPoller& Instance();

    // Moves every running transfer on and finishes the ones that ended. The frame hook
    // calls it; tools without a frame loop may call it themselves.
    void Poll();
    size_t runningCount() const { return running_.size(); }

  private:
    friend class WebRequest;

    WebRequestPoller();
    ~WebRequestPoller();
    WebRequestPoller(const WebRequestPoller&) = delete;
    WebRequestPoller& operator=(const WebRequestPoller&) = delete;

    // False (with an error line) when libcurl refuses the transfer.
    bool Add(WebRequest& request, void* easy);
    void Remove(void* easy);
    void AttachToEngine();

    void* multi_ = nullptr; // CURLM*
    std::unordered_map<void*, WebRequest*> running_;
    std::weak_ptr<int> hook_;
};
