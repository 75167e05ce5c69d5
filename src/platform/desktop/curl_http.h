#pragma once

#include "engine/core/mailbox.h"
#include "platform/http.h"

#include <future>
#include <stop_token>
#include <vector>

namespace brinkfall {

/// HTTP and verified HTTPS through libcurl, each request on a thread of its own.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(Mailbox& mailbox) : mailbox_(mailbox) {}
    ~CurlHttp() override;

    void get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> done) override;
    void waitForAnswers(float seconds) override;

private:
    Mailbox& mailbox_;
    std::stop_source stop_;
    std::vector<std::future<void>> requests_;
};

} // namespace brinkfall
