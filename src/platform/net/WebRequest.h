// One web request: a GET of text over http(s), the read of a local file through a "file://"
// address, or a texture load that decodes the answer into a Texture2D. Transfers run in
// libcurl's multi interface and advance once per frame (WebRequestPoller): no threads of
// our own. TLS peers are verified; redirects stay on http(s). No uploads, no headers.
//
//   auto request = WebRequest::Get(url);
//   co_await request->SendWebRequest();
//   if (request->result() != WebRequestResult::Success) { ... request->error() ... }
#pragma once

#include "platform/net/WaitForWebRequest.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

class Texture2D;

enum class WebRequestResult {
    InProgress,
    Success,
    // No answer: the address is empty or malformed, the host cannot be reached, the time-out
    // passed, a local file cannot be read.
    ConnectionError,
    // The server answered with an HTTP status of 400 or more.
    ProtocolError,
    // The answer came but cannot be used (a texture that does not decode, an answer too big).
    DataProcessingError,
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    static constexpr int kDefaultTimeoutSeconds = 4;
    // Answers larger than this are refused rather than held in memory.
    static constexpr size_t kMaxBodyBytes = 64u * 1024u * 1024u;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    // The "file://" address of a local file: made absolute, with the bytes that have a
    // meaning in addresses (spaces, '%', '#', '?', non-ASCII) percent-encoded.
    static std::string FileUrl(const std::filesystem::path& path);

    // A transfer still running is cancelled.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    // The whole request, connecting included, must end within this many seconds; 0 or less
    // means no limit. Set before sending.
    int timeout() const { return timeoutSeconds_; }
    void setTimeout(int seconds) { timeoutSeconds_ = seconds; }

    // Starts the transfer (once; later calls change nothing). An empty address ends at once
    // with a connection error. The returned value can be awaited by a routine.
    WaitForWebRequest SendWebRequest();
    // Cancels a running transfer: it ends as a connection error "Request aborted".
    void Abort();

    bool isDone() const { return result_ != WebRequestResult::InProgress; }
    WebRequestResult result() const { return result_; }
    // Empty on success; a one-line reason otherwise ("HTTP/1.1 404 Not Found", "Request
    // timeout", "Couldn't read a file:// file", ...).
    const std::string& error() const { return error_; }
    // The HTTP status of the answer, 0 when there was none (and for local files).
    long responseCode() const { return responseCode_; }
    // The answer's bytes, also for an HTTP error (the server's error page).
    const std::string& text() const { return body_; }
    // Texture requests only: the decoded picture, null unless the request succeeded.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

  private:
    friend class WebRequestPoller;
    enum class Kind { Text, Texture };

    WebRequest(std::string url, Kind kind);
    bool StartTransfer();
    // Called by the poller when libcurl reports the transfer finished with this code.
    void FinishTransfer(int curlCode);
    void Fail(WebRequestResult result, std::string error);
    void ReleaseHandle();

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    std::string url_;
    Kind kind_;
    int timeoutSeconds_ = kDefaultTimeoutSeconds;
    bool sent_ = false;
    bool tooLarge_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::string error_;
    long responseCode_ = 0;
    std::string statusLine_;
    std::string body_;
    std::shared_ptr<Texture2D> texture_;
    void* easy_ = nullptr; // the libcurl easy handle (CURL*) while the transfer runs
    std::string curlErrorBuffer_;
};
