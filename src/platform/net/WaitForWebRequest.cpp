/*
 * Parks a routine on a condition that asks the request whether it is done; a null request does not
 * wait.
 */
#include "platform/net/WaitForWebRequest.h"

#include "platform/net/WebRequest.h"

bool WaitForWebRequest::Awaiter::await_ready() const {
    return !request || request->isDone();
}

void WaitForWebRequest::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> routine) const {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = [request = request] { return request->isDone(); };
    routine.promise().wait = std::move(wait);
}
