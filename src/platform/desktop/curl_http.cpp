/*
 * Downloads a document on a separate thread and posts the answer to the mailbox, whose owner
 * decides when the callback runs. A single stop source is shared by the requests: it wakes their
 * transfers and also silences answers that are already posted. The futures are kept so that
 * finished threads can be cleared away and the destructor can wait for the others.
 */
#include "platform/desktop/curl_http.h"

#include "platform/files.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <memory>

namespace brinkfall {
namespace {

constexpr long maxRedirects = 5;
constexpr int pollMs = 1000;

// Refusing a chunk makes the transfer end with CURLE_WRITE_ERROR, which download reports as an
// answer that is too large. The bound is checked before appending, so the body never exceeds it.
std::size_t appendBounded(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > maxDocumentBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(data, size);
    return size;
}

void configure(CURL* request, const std::string& url, float timeoutSeconds, std::string& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with HTTPS may not be redirected to plain HTTP.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Otherwise a name look-up that hangs would hold up both the time-out and the exit.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, appendBounded);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

/// Like `curl_easy_perform`, but returns as soon as a stop is requested.
CURLcode perform(CURL* request, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it. Its destructor waits for a
    // wake-up in progress, which therefore can't touch a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), request);

    int running = 0;
    // A wake-up sent between the stop check and the poll is remembered by libcurl, and makes that
    // poll return at once.
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, pollMs, nullptr);

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // There is no message when the loop was left before the transfer finished, so that counts as
    // aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

HttpResponse download(const std::string& url, float timeoutSeconds, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    configure(request.get(), url, timeoutSeconds, body);

    const CURLcode result = perform(request.get(), stop);
    if (result == CURLE_WRITE_ERROR)
        return {.error = "The answer is too large"};
    if (result != CURLE_OK)
        return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2)
        return {.error = fmt::format("The server answered with status {}", status)};
    return {.body = std::move(body)};
}

} // namespace

CurlHttp::~CurlHttp() {
    // The futures are destroyed after this body, and each waits for its thread. Without the stop,
    // that could last until the time-out.
    stop_.request_stop();
}

void CurlHttp::get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> done) {
    waitForAnswers(0);
    auto work = [&mailbox = mailbox_, stop = stop_.get_token(), url, timeoutSeconds, done = std::move(done)]() mutable {
        // The token is checked again when the mailbox runs this, since the object may have been
        // destroyed after the answer was posted.
        mailbox.post([stop, done = std::move(done), response = download(url, timeoutSeconds, stop)] {
            if (!stop.stop_requested())
                done(response);
        });
    };
    requests_.push_back(std::async(std::launch::async, std::move(work)));
}

void CurlHttp::waitForAnswers(float seconds) {
    using namespace std::chrono;
    // One deadline serves all the requests, so the whole wait is bounded by it. With 0 seconds
    // this just removes the finished ones.
    const auto deadline = steady_clock::now() + duration_cast<microseconds>(duration<float>(seconds));
    std::erase_if(requests_,
                  [&](const auto& request) { return request.wait_until(deadline) == std::future_status::ready; });
}

} // namespace brinkfall
