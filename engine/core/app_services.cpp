#include "engine/core/app_services.h"

#include "engine/core/log.h"

namespace mc {

bool isOpenableWebAddress(const std::string& url) {
    std::string rest;
    if (url.rfind("https://", 0) == 0) rest = url.substr(8);
    else if (url.rfind("http://", 0) == 0) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest[0] == '/' || rest[0] == '-') return false;
    for (size_t i = 0; i < url.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(url[i]);
        if (ch <= 0x20 || ch == 0x7f) return false;
        // C1 controls (U+0080..U+009F) written as UTF-8.
        if (ch == 0xc2 && i + 1 < url.size() && static_cast<unsigned char>(url[i + 1]) <= 0x9f) return false;
    }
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
