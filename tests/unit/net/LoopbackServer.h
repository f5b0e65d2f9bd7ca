// An HTTP server on 127.0.0.1 in a thread of the test, for the web request and catalogue
// tests: routes are added before Start(); "stall" routes hold their answer until the
// server stops, so a client time-out can be played without a real slow network.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
  public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    // Serves https with the given certificate and key files.
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())),
          scheme_("https") {}
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Answer(const std::string& path, int status, const std::string& body,
                const std::string& contentType = "application/json") {
        server_->Get(path,
                     [this, status, body, contentType](const httplib::Request&, httplib::Response& response) {
                         ++hits;
                         response.status = status;
                         response.set_content(body, contentType.c_str());
                     });
    }

    void Redirect(const std::string& path, const std::string& location) {
        server_->Get(path, [this, location](const httplib::Request&, httplib::Response& response) {
            ++hits;
            response.set_redirect(location);
        });
    }

    // Answers only when the server stops (or after a minute): longer than any client waits.
    void Stall(const std::string& path) {
        server_->Get(path, [this](const httplib::Request&, httplib::Response& response) {
            ++hits;
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, std::chrono::minutes(1), [this] { return stopping_; });
            response.set_content("late", "text/plain");
        });
    }

    // Binds a free port on the loopback address and serves in a thread.
    bool Start() {
        // One request per connection: no idle keep-alive connection holds Stop() up.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            return false;
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only reaches a server that has begun listening.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server_->is_running();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    std::atomic<int> hits{0};

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_ = "http";
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

// Runs engine frames until done() holds, giving the server real time between frames;
// false when it does not hold within the real-time limit.
template <class StepFrame>
bool StepUntil(StepFrame stepFrame, const std::function<bool()>& done,
               std::chrono::seconds limit = std::chrono::seconds(20)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
