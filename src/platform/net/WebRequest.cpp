/*
 * Takes one libcurl transfer from its set-up to a single final result. SendWebRequest prepares an
 * easy handle and registers it with the poller. While the poller drives it, OnBody and OnHeader
 * collect the answer, and FinishTransfer then weighs size, libcurl's code, HTTP status and picture
 * decoding. Success and Fail both release the handle before result_ changes, so a request that is
 * done has no transfer left.
 */
#include "platform/net/WebRequest.h"

#include "platform/core/Debug.h"
#include "platform/net/WebRequestPoller.h"
#include "platform/render/Texture2D.h"

#include <curl/curl.h>

#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

constexpr const char* kUserAgent = "fennick";
constexpr long kMaxRedirects = 5;

bool IsFileAddress(std::string_view url) {
    return url.starts_with("file://");
}

// '%' is escaped too, or a file really named "a%20b" would be looked up as "a b". The byte must be
// unsigned for the non-ASCII range to compare above 0x7F.
bool NeedsEscape(unsigned char byte) {
    return byte <= 0x20 || byte >= 0x7F || byte == '%' || byte == '#' || byte == '?';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string CurlErrorText(CURLcode code, const std::string& detail) {
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return "Request timeout";
    }
    std::string text = curl_easy_strerror(code);
    // The error buffer is a string of fixed length padded with zero bytes; going through c_str()
    // cuts it at the first zero.
    std::string_view extra = detail.c_str();
    if (!extra.empty()) {
        text += " (" + Trimmed(extra) + ")";
    }
    return text;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Kind::Text));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Kind::Texture));
}

std::string WebRequest::FileUrl(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::string text = (error ? path : absolute).generic_string();
    std::string url = "file://";
    if (!text.starts_with('/')) {
        url += '/';
    }
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (NeedsEscape(byte)) {
            // Room for '%', two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            url += escaped;
        } else {
            url += c;
        }
    }
    return url;
}

WebRequest::WebRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

WebRequest::~WebRequest() {
    ReleaseHandle();
}

// sent_ is set before anything can fail, so a failed request is not tried again and a later call
// only returns another awaitable. shared_from_this needs a shared owner, which the private
// constructor and the two factories ensure.
WaitForWebRequest WebRequest::SendWebRequest() {
    if (!sent_) {
        sent_ = true;
        if (url_.empty()) {
            Fail(WebRequestResult::ConnectionError,
                 "Cannot connect to destination host: the address is empty");
        } else if (!StartTransfer()) {
            Fail(WebRequestResult::ConnectionError, "Cannot start the request");
        }
    }
    return WaitForWebRequest{shared_from_this()};
}

void WebRequest::Abort() {
    // Without a handle nothing is running: a request not yet sent stays unsent and can still be
    // started.
    if (!isDone() && easy_) {
        Fail(WebRequestResult::ConnectionError, "Request aborted");
    }
}

bool WebRequest::StartTransfer() {
    CURL* easy = curl_easy_init();
    if (!easy) {
        return false;
    }
    easy_ = easy;
    // libcurl writes into this buffer for as long as the handle lives, so it is sized first and
    // must not be resized until ReleaseHandle has run.
    curlErrorBuffer_.assign(CURL_ERROR_SIZE + 1, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A server may move a document to another http(s) address, never onto the device.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Refuses an answer whose announced size is over the limit; OnBody counts the bytes for
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    if (timeoutSeconds_ > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_) * 1000L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutSeconds_) * 1000L);
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlErrorBuffer_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // libcurl keeps this bare pointer. The class cannot be copied and its destructor releases the
    // handle, so the callbacks do not outlive the object.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (!WebRequestPoller::Instance().Add(*this, easy)) {
        ReleaseHandle();
        return false;
    }
    return true;
}

// The size is checked before appending, so body_ never grows past the limit. tooLarge_ lets
// FinishTransfer tell this stop from other write errors.
size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t bytes = size * count;
    if (request->body_.size() + bytes > kMaxBodyBytes) {
        request->tooLarge_ = true;
        return 0; // libcurl ends the transfer with a write error
    }
    request->body_.append(data, bytes);
    return bytes;
}

size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    size_t bytes = size * count;
    std::string_view line(data, bytes);
    // After a redirect the last status line is the one of the answer that counts.
    if (line.starts_with("HTTP/")) {
        request->statusLine_ = Trimmed(line);
    }
    return bytes;
}

void WebRequest::FinishTransfer(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // The status must be read while the handle exists, since each way out below releases it. Local
    // files keep the status 0.
    if (easy_ && !IsFileAddress(url_)) {
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode_);
    }
    // Comes before the general code check, because stopping in OnBody also yields an error code
    // and would otherwise be reported as a connection error.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        Fail(WebRequestResult::DataProcessingError,
             "The answer is larger than " + std::to_string(kMaxBodyBytes / (1024 * 1024)) + " MiB");
        return;
    }
    if (code != CURLE_OK) {
        Fail(WebRequestResult::ConnectionError, CurlErrorText(code, curlErrorBuffer_));
        return;
    }
    // libcurl counts a 404 as a completed transfer, so HTTP errors have to be found here. body_
    // keeps the server's error page.
    if (responseCode_ >= 400) {
        std::string status =
            statusLine_.empty() ? "HTTP error " + std::to_string(responseCode_) : statusLine_;
        Fail(WebRequestResult::ProtocolError, status);
        return;
    }
    if (kind_ == Kind::Texture) {
        // The 1 x 1 texture is only a start for LoadImage. texture_ is assigned after decoding
        // succeeds, so a failed request leaves it null.
        auto texture = std::make_shared<Texture2D>(1, 1);
        if (!texture->LoadImage(body_)) {
            Fail(WebRequestResult::DataProcessingError, "The answer is not a picture that can be decoded");
            return;
        }
        texture->setName(url_);
        texture_ = std::move(texture);
    }
    ReleaseHandle();
    result_ = WebRequestResult::Success;
}

void WebRequest::Fail(WebRequestResult result, std::string error) {
    ReleaseHandle();
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::ReleaseHandle() {
    if (!easy_) {
        return;
    }
    // The easy handle must leave the multi handle before it is cleaned up. If the poller refused
    // it, Remove finds no entry and does nothing.
    WebRequestPoller::Instance().Remove(easy_);
    curl_easy_cleanup(static_cast<CURL*>(easy_));
    easy_ = nullptr;
}
