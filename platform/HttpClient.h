#pragma once
// HTTP GET requests that never hold up a frame: get() starts a request and
// returns its handle at once, poll() (once per frame, from the game loop)
// moves every request on, and a routine waits until the handle reads done.
// A request whose handle the caller dropped still runs to its end (the rich
// list sends its second delete without waiting).
//
// CurlHttpClient talks to the network; ScriptedHttpClient answers from a
// script for tests and offline runs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OrderedDict.h"

namespace plat {

class HttpRequest {
public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // The HTTP status, 0 when no answer came (refused, timed out, cancelled).
    int32_t status() const { return status_; }
    const std::string& body() const { return body_; }
    // "" on success; set for network failures and for statuses of 400 and up.
    const std::string& error() const { return error_; }
    bool succeeded() const { return done_ && error_.empty(); }

    // Called by the client once; later calls are ignored.
    void finish(int32_t status, std::string body, std::string error);

private:
    std::string url_;
    bool done_ = false;
    int32_t status_ = 0;
    std::string body_;
    std::string error_;
};

class HttpClient {
public:
    struct Limits {
        int32_t timeoutMs = 15000;         // whole request
        int32_t connectTimeoutMs = 5000;
        std::size_t maxBodyBytes = std::size_t(1) << 20;
    };

    virtual ~HttpClient() = default;

    virtual std::shared_ptr<HttpRequest> get(const std::string& url) = 0;
    // Moves every running request on without waiting; finished handles read
    // done afterwards.
    virtual void poll() = 0;
    virtual std::size_t pendingCount() const = 0;

    // Percent-encoding of a URL path segment or query value in UTF-8:
    // letters, digits and "-", "_", ".", "~" pass, every other byte is %XX.
    static std::string escape(std::string_view text);

    // The client the game uses; an offline ScriptedHttpClient until one is
    // installed. nullptr puts that back.
    static HttpClient& current();
    static void install(std::shared_ptr<HttpClient> client);
};

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(Limits limits = Limits());
    // Requests still running end as cancelled.
    ~CurlHttpClient() override;

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    void poll() override;
    std::size_t pendingCount() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class ScriptedHttpClient : public HttpClient {
public:
    struct Reply {
        int32_t status = 200;
        std::string body;
        std::string error;   // a network failure; status is then ignored
        int32_t polls = 1;   // polls until the answer arrives (0: at once)
    };

    // Every later request of exactly this URL gets the reply.
    void script(const std::string& url, Reply reply);
    // Requests of unscripted URLs; by default they fail as offline.
    void scriptOthers(Reply reply);
    // While held, no reply arrives: to test work that waits.
    void hold(bool held) { held_ = held; }

    std::shared_ptr<HttpRequest> get(const std::string& url) override;
    void poll() override;
    std::size_t pendingCount() const override { return running_.size(); }

    // Every URL asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }
    void clearRequested() { requested_.clear(); }

private:
    struct Running {
        std::shared_ptr<HttpRequest> request;
        Reply reply;
    };
    OrderedDict<std::string, Reply> replies_;
    Reply others_{0, "", "Network is unreachable (offline)", 1};
    std::vector<Running> running_;
    std::vector<std::string> requested_;
    bool held_ = false;
};

}  // namespace plat
