#pragma once
// Opens links (store pages, the privacy page, the feedback mail). Only
// http(s) and mailto: links are opened; everything else is refused and
// logged. The headless form only records; the system form hands the link to
// xdg-open as a plain argument, never through a shell.
#include <memory>
#include <string>
#include <vector>

namespace plat {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // True when the link was accepted and handed on.
    bool open(const std::string& url);
    // The last accepted link ("" before the first).
    const std::string& lastUrl() const { return last_; }
    const std::vector<std::string>& opened() const { return opened_; }

    // http://, https:// (with a host) and mailto:, any letter case; no
    // control characters or blanks.
    static bool isAllowed(const std::string& url);

    // The recording opener until another is installed; nullptr restores it.
    static UrlOpener& current();
    static void install(std::shared_ptr<UrlOpener> opener);

protected:
    virtual bool launch(const std::string& url) = 0;

private:
    std::string last_;
    std::vector<std::string> opened_;
};

// Headless: remembers the links and opens nothing.
class RecordingUrlOpener : public UrlOpener {
protected:
    bool launch(const std::string&) override { return true; }
};

// Desktop: runs xdg-open with the link as its one argument.
class SystemUrlOpener : public UrlOpener {
public:
    ~SystemUrlOpener() override;

protected:
    bool launch(const std::string& url) override;

private:
    void reap();
    std::vector<int> children_;
};

}  // namespace plat
