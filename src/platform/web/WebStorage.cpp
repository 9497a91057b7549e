/*
 * Reads and writes one text in the page's storage through the web_storage_* calls, freeing each C
 * string it is handed. To set a text aside, it copies the text to a fresh key; the move variant
 * removes the original only after that copy was written, so a refused write leaves the text where
 * it was.
 */
#include "platform/web/WebStorage.h"

#include <cstdlib>
#include <ctime>

#include "platform/web/WebHost.h"

namespace engine {

namespace {
// Takes a text that the page handed over.
std::optional<std::string> Take(char* text) {
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}
}  // namespace

std::optional<std::string> WebStorage::Read(std::string& error) {
    error.clear();
    int32_t failed = 0;
    std::optional<std::string> text = Take(web_storage_read(mKey.c_str(), &failed));
    if (failed) error = "the browser does not let the page read its storage";
    return text;
}

bool WebStorage::Write(const std::string& text, std::string& error) {
    if (web_storage_write(mKey.c_str(), text.c_str())) return true;
    error = "cannot write " + where() + ": the browser refused (storage full or switched off)";
    return false;
}

std::string WebStorage::Keep() {
    int32_t failed = 0;
    std::optional<std::string> text = Take(web_storage_read(mKey.c_str(), &failed));
    if (!text) return {};
    // A second copy within the same second finds "<key>.corrupt-<time>" taken and tries the suffix
    // "-1"; after "-99" the search ends with "".
    for (int i = 0; i < 100; ++i) {
        std::string aside =
            mKey + ".corrupt-" + std::to_string(std::time(nullptr)) + (i ? "-" + std::to_string(i) : "");
        std::optional<std::string> taken = Take(web_storage_read(aside.c_str(), &failed));
        if (taken) continue;
        return web_storage_write(aside.c_str(), text->c_str()) ? aside : std::string();
    }
    return {};
}

std::string WebStorage::MoveAside() {
    std::string aside = Keep();
    if (!aside.empty()) web_storage_remove(mKey.c_str());
    return aside;
}

std::string WebStorage::CopyAside() {
    return Keep();
}

}  // namespace engine
