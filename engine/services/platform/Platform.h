// Platform services: the system language, network reachability, and opening
// a web address in the system browser. Only addresses on the allow list
// (from the content's configuration) are opened; any other is refused and
// logged. Front ends install the launcher that really opens a browser.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log;

class Platform {
public:
    // ISO 639-1 code of the system language ("ja", "en", ...).
    std::string systemLanguage() const { return language_; }
    void setSystemLanguage(std::string code) { language_ = std::move(code); }
    // Reads LC_ALL, LC_MESSAGES, LANG (in that order) as the system language.
    void detectLanguageFromEnvironment();

    bool networkReachable() const { return reachable_; }
    void setNetworkReachable(bool reachable) { reachable_ = reachable; }

    void allowUrls(std::vector<std::string> urls) { allowed_ = std::move(urls); }
    void setLauncher(std::function<void(const std::string&)> launcher) { launcher_ = std::move(launcher); }
    // Opens `url` when it is on the allow list; returns whether it was opened.
    bool openUrl(const std::string& url, Log& log);
    const std::vector<std::string>& openedUrls() const { return opened_; }

private:
    std::string language_ = "en";
    bool reachable_ = true;
    std::vector<std::string> allowed_;
    std::vector<std::string> opened_;
    std::function<void(const std::string&)> launcher_;
};

}  // namespace engine
