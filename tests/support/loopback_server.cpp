/*
 * Runs an HTTP server on a thread of its own and holds each GET request on a condition variable
 * until answer() sets a status. The handler and answer() share the body and status under one
 * mutex, and a status of 0 means that there is no answer yet.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace brinkfall {

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable answered;
    std::string body;
    int status = 0;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        // The condition is tested before sleeping, so a request that comes after the answer passes
        // straight through.
        state.answered.wait(lock, [&] { return state.status != 0; });
        response.status = state.status;
        response.set_content(state.body, "application/json");
    });
    // Bound before the thread starts, so that url() has its port as soon as the constructor
    // returns.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("No port for the loopback server");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop that came before this would be missed.
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Releases handlers that still wait; otherwise their threads would stay blocked, and the join
    // below would never return.
    answer("", 503);
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::answer(std::string body, int status) {
    const std::scoped_lock lock(state_->mutex);
    state_->body = std::move(body);
    state_->status = status;
    state_->answered.notify_all();
}

std::string LoopbackServer::url() const {
    return fmt::format("http://127.0.0.1:{}/config.json", state_->port);
}

} // namespace brinkfall
