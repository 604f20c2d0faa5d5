#include "engine/core/app_services.h"

#include "engine/core/log.h"

namespace mc {

bool isOpenableWebAddress(const std::string& url) {
    std::string rest;
    if (url.rfind("https://", 0) == 0) rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == '-') return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch == 0x7f) return false;
    return true;
}

bool HeadlessAppServices::openUrl(const std::string& url) {
    if (!isOpenableWebAddress(url)) {
        log::warning("refused to open '" + url + "': only http and https addresses are opened");
        return false;
    }
    lastOpenedUrl = url;
    log::info("open url (headless, not launched): " + url);
    return true;
}

}  // namespace mc
