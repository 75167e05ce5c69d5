#pragma once

#include <memory>
#include <string>

namespace brinkfall {

/// A real HTTP server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    /// Requests wait for as long as there is no answer.
    LoopbackServer();
    ~LoopbackServer();

    /// Answers the requests that wait, and all later ones.
    void answer(std::string body, int status = 200);
    std::string url() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace brinkfall
