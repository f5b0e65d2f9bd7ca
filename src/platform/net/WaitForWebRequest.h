// What a routine awaits to wait for a web request: `co_await request->SendWebRequest();`
// resumes in the routine phase of the first frame in which the request is done (at once
// when it is done already). The awaitable keeps the request alive while it waits.
#pragma once

#include "platform/core/Routine.h"

#include <coroutine>
#include <memory>

class WebRequest;

struct WaitForWebRequest {
    std::shared_ptr<WebRequest> request;

    struct Awaiter {
        std::shared_ptr<WebRequest> request;
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<Routine::promise_type> routine) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{request}; }
};
