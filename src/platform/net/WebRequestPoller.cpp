/*
 * Moves all running transfers forward from a per-frame hook and hands each finished one back to
 * its request. Add enters a handle in libcurl's multi handle and in running_, and Remove takes it
 * out of both. running_ holds plain pointers, so a request must remove its handle before it dies,
 * which its destructor does.
 */
#include "platform/net/WebRequestPoller.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/net/WebRequest.h"

#include <curl/curl.h>

#include <string>

WebRequestPoller& WebRequestPoller::Instance() {
    static WebRequestPoller poller;
    return poller;
}

WebRequestPoller::WebRequestPoller() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) {
        Debug::LogError("WebRequest: libcurl could not start; every request will fail");
    }
}

WebRequestPoller::~WebRequestPoller() {
    for (auto& [easy, request] : running_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    }
    running_.clear();
    if (multi_) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
    curl_global_cleanup();
}

bool WebRequestPoller::Add(WebRequest& request, void* easy) {
    if (!multi_) {
        return false;
    }
    CURLMcode code = curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    if (code != CURLM_OK) {
        Debug::LogError(std::string("WebRequest: libcurl refused the transfer: ") +
                        curl_multi_strerror(code));
        return false;
    }
    // Recorded only once libcurl has accepted the handle, so running_ matches what the multi
    // handle holds.
    running_[easy] = &request;
    AttachToEngine();
    return true;
}

void WebRequestPoller::Remove(void* easy) {
    // A handle may be removed twice: Poll does it first, then the request does it again while
    // finishing. Only the call that erases the entry reaches libcurl.
    if (running_.erase(easy) > 0) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    }
}

void WebRequestPoller::AttachToEngine() {
    // A live token means the hook is still installed; adding another would poll twice per frame.
    if (!hook_.expired()) {
        return;
    }
    // The hook owns the token: Engine::Reset drops both, which hook_ then tells.
    auto token = std::make_shared<int>(0);
    hook_ = token;
    Engine::Instance().AddFrameHook(FramePhase::Input, [this, token] { Poll(); });
}

void WebRequestPoller::Poll() {
    if (running_.empty()) {
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    int stillRunning = 0;
    CURLMcode code = curl_multi_perform(multi, &stillRunning);
    if (code != CURLM_OK) {
        Debug::LogError(std::string("WebRequest: libcurl failed to move transfers on: ") +
                        curl_multi_strerror(code));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // Handle and code are copied out first, because the message does not survive removing the
        // handle from the multi handle.
        void* easy = message->easy_handle;
        CURLcode result = message->data.result;
        auto found = running_.find(easy);
        if (found == running_.end()) {
            continue;
        }
        WebRequest* request = found->second;
        Remove(easy);
        // Runs last because it frees the easy handle, after reading the status from it.
        request->FinishTransfer(static_cast<int>(result));
    }
}
