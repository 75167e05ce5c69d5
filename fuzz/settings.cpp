// settings.json: a field that cannot be used keeps its default, so an address is always http, https or empty.
#include "harness.h"

#include "platform/settings.h"

namespace {

bool isAddress(const std::string& text) {
    return text.empty() || text.starts_with("http://") || text.starts_with("https://");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    const Settings settings = parseSettings(fuzz::asText(data, size), "settings.json");
    for (const std::string* address :
         {&settings.remoteConfigUrl, &settings.jsonConfigUrl, &settings.connectivityUrl, &settings.communityUrl,
          &settings.shareUrl, &settings.storeUrl, &settings.otherStoreUrlUk, &settings.otherStoreUrlUs})
        fuzz::require(isAddress(*address), "an address is http, https or empty");
    fuzz::require(settings.feedbackEmail.find_first_of(" ?&") == std::string::npos, "a mail address is plain");
    return 0;
}
