#pragma once

#include <functional>
#include <string>

namespace brinkfall {

struct HttpResponse {
    std::string body;
    /// Why the request failed, a status that is not a success included; empty when it succeeded.
    std::string error;

    bool ok() const { return error.empty(); }
};

class Http {
public:
    /// Cancels the requests that are under way; their callbacks never run.
    virtual ~Http() = default;

    /// Downloads a small text. `done` runs on the main thread in a later frame, within `timeoutSeconds` of real time.
    virtual void get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> done) = 0;
    /// Blocks until no request is under way, or for `seconds` at most.
    virtual void waitForAnswers(float seconds) = 0;
};

} // namespace brinkfall
