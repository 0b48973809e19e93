/*
 * Carries out GET requests in small steps driven by the game loop: get() hands out a shared
 * HttpRequest and poll() later completes it through HttpRequest::finish(). The client in use sits
 * in one process-wide slot that starts out scripted and is replaced by install(). The curl client
 * keeps one Transfer per running request, and curl holds raw pointers into it until the easy
 * handle is cleaned up. The scripted client counts down polls instead. Neither client takes a lock
 * around get() and poll(), so both calls belong on one thread.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>
#include <mutex>

#include "platform/Log.h"

namespace plat {
namespace {

// Built on first use, so it does not depend on the order of static initialisation; the reference
// lets install() replace what the slot holds.
std::shared_ptr<HttpClient>& currentClient() {
    static std::shared_ptr<HttpClient> client = std::make_shared<ScriptedHttpClient>();
    return client;
}

// Addresses go to the log without their path: the path carries the codes.
std::string shownHost(const std::string& url) {
    std::size_t start = url.find("://");
    // Searching from behind "://" keeps the scheme's own slashes from ending the cut.
    start = start == std::string::npos ? 0 : start + 3;
    return url.substr(0, url.find('/', start));
}

}  // namespace

void HttpRequest::finish(int32_t status, std::string body, std::string error) {
    // The first result wins, so a handle that reads done does not change afterwards.
    if (done_) return;
    done_ = true;
    status_ = status;
    body_ = std::move(body);
    // An error given by the caller is kept. A 404 without one becomes "HTTP 404" and keeps its
    // body, so succeeded() is false although an answer came.
    if (error.empty() && status >= 400) error = "HTTP " + std::to_string(status);
    error_ = std::move(error);
}

std::string HttpClient::escape(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes must be unsigned: a negative char would give a negative index into kHex. A space
    // (0x20) becomes "%20", and a byte 0xC3 becomes "%C3". A slash is escaped too, so pass single
    // segments and not whole paths.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

// The reference holds until install() replaces the client, unless someone else shares ownership of
// it.
HttpClient& HttpClient::current() { return *currentClient(); }

void HttpClient::install(std::shared_ptr<HttpClient> client) {
    currentClient() = client ? std::move(client) : std::make_shared<ScriptedHttpClient>();
}

// ---- libcurl ----------------------------------------------------------------

struct CurlHttpClient::Impl {
    // Must stay at one address while its easy handle lives, because curl keeps pointers to it and
    // to errorText. That is why the list stores unique_ptrs: growing it moves the pointers and not
    // the transfers.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        std::string body;
        std::size_t maxBytes = 0;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    Limits limits;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Checked for every chunk, which also covers replies that announce no size. With a limit
        // of 1048576, 1048000 bytes held and 1000 more arriving make 1049000, so the chunk is
        // refused; exactly the limit still passes.
        if (t->body.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop the transfer
        }
        t->body.append(data, n);
        return n;
    }

    void finish(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Too large shows up in two ways: write() refused a chunk, or curl itself stopped at
        // CURLOPT_MAXFILESIZE_LARGE. The flag tells the first from other write errors.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error = "Response larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            t.body.clear();
        } else if (code != CURLE_OK) {
            error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        }
        // A status such as 404 is no error to curl here, so it passes without a log line and
        // HttpRequest::finish() words the error.
        if (!error.empty()) {
            Log::warning("HTTP request to " + shownHost(t.request->url()) + " failed: " + error);
            status = 0;  // no whole answer came
        }
        t.request->finish(static_cast<int32_t>(status), std::move(t.body), std::move(error));
    }
};

CurlHttpClient::CurlHttpClient(Limits limits) : impl_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // The global setup serves the whole process, so it runs once, before the first handle is made,
    // however many clients follow.
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        if (!(info->features & CURL_VERSION_ASYNCHDNS))
            Log::warning("libcurl resolves names synchronously; a slow name server can stall a frame");
    });
    impl_->limits = limits;
    impl_->multi = curl_multi_init();
    // Transfers beyond eight connections wait inside curl and still count as pending.
    curl_multi_setopt(impl_->multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 8L);
}

CurlHttpClient::~CurlHttpClient() {
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes last.
    // Finishing the requests releases routines that still wait on them.
    for (auto& t : impl_->transfers) {
        curl_multi_remove_handle(impl_->multi, t->easy);
        curl_easy_cleanup(t->easy);
        t->request->finish(0, "", "Cancelled");
    }
    curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>(url);
    auto t = std::make_unique<Impl::Transfer>();
    t->request = request;
    t->maxBytes = impl_->limits.maxBodyBytes;
    t->easy = curl_easy_init();
    // Failing to start gives a handle that is already done, never null, so callers handle it like
    // any other failure.
    if (!t->easy) {
        request->finish(0, "", "Cannot start a request");
        return request;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    // Keeps curl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(impl_->limits.timeoutMs));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(impl_->limits.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(impl_->limits.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Vantorel/" VANTOREL_VERSION);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        // Transfer has no destructor that frees the easy handle, so it is freed by hand on this
        // path.
        curl_easy_cleanup(e);
        request->finish(0, "", "Cannot start a request");
        return request;
    }
    impl_->transfers.push_back(std::move(t));
    return request;
}

void CurlHttpClient::poll() {
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Non-blocking: does what the sockets allow right now and returns.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out first, because msg is no longer valid once the handle
        // is removed. finish() still queries the handle, so it comes before the cleanup, and the
        // Transfer is erased last because curl points into it until then.
        CURL* e = msg->easy_handle;
        const CURLcode code = msg->data.result;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(e, CURLINFO_PRIVATE, &t);
        curl_multi_remove_handle(impl_->multi, e);
        if (t) impl_->finish(*t, code);
        curl_easy_cleanup(e);
        std::erase_if(impl_->transfers, [&](const std::unique_ptr<Impl::Transfer>& x) { return x.get() == t; });
    }
}

std::size_t CurlHttpClient::pendingCount() const { return impl_->transfers.size(); }

// ---- scripted ---------------------------------------------------------------

void ScriptedHttpClient::script(const std::string& url, Reply reply) { replies_.set(url, std::move(reply)); }

void ScriptedHttpClient::scriptOthers(Reply reply) { others_ = std::move(reply); }

std::shared_ptr<HttpRequest> ScriptedHttpClient::get(const std::string& url) {
    requested_.push_back(url);
    auto request = std::make_shared<HttpRequest>(url);
    const Reply* r = replies_.find(url);
    // A copy, so scripting the URL again does not change a request already running.
    Reply reply = r ? *r : others_;
    // While held, even a reply with 0 polls is queued; it then arrives at the first poll after
    // release.
    if (reply.polls <= 0 && !held_) {
        request->finish(reply.status, reply.body, reply.error);
    } else {
        running_.push_back(Running{request, std::move(reply)});
    }
    return request;
}

void ScriptedHttpClient::poll() {
    // Held polls do not count down, so a reply keeps its remaining delay.
    if (held_) return;
    // Answers arrive in order of readiness, then of asking.
    std::vector<Running> still;
    std::vector<Running> ready;
    for (auto& r : running_) {
        // With polls at 2, the first call leaves 1 and keeps the request, and the second reaches 0
        // and finishes it.
        if (--r.reply.polls <= 0) ready.push_back(std::move(r));
        else still.push_back(std::move(r));
    }
    running_ = std::move(still);
    for (auto& r : ready) r.request->finish(r.reply.status, r.reply.body, r.reply.error);
}

}  // namespace plat
