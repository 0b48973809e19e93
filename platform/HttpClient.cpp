/*
 * Runs HTTP GET requests as work moved on by polling, behind one process-wide client. In the
 * libcurl client a request goes from the waiting list to a transfer and then to its finished
 * handle, which the caller shares. Only loading the library happens on a helper thread; transfers
 * are started, driven and finished inside get() and poll(), so a request under way ends only if
 * poll() keeps being called or the client is destroyed. The scripted client keeps the same
 * contract, with prepared replies that count down in polls.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <chrono>
#include <future>
#include <mutex>
#include <type_traits>

#include "platform/Log.h"

namespace plat {
namespace {

// Returns a reference to the shared pointer itself, so install() can replace what current() hands
// out. The static is built on first use, which gives a working offline client before anything is
// installed.
std::shared_ptr<HttpClient>& currentClient() {
    static std::shared_ptr<HttpClient> client = std::make_shared<ScriptedHttpClient>();
    return client;
}

// Addresses go to the log without their path: the path carries the codes.
std::string shownHost(const std::string& url) {
    // The search for the path must begin after "://", or it would stop at the scheme's own
    // slashes: with "https" the mark is at 5 and the search starts at 8. Without any later slash
    // find() gives npos and substr() keeps the whole text.
    std::size_t start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    return url.substr(0, url.find('/', start));
}

}  // namespace

void HttpRequest::finish(int32_t status, std::string body, std::string error) {
    // The first result wins, so a finished handle never changes under a caller that has already
    // read it.
    if (done_) return;
    done_ = true;
    status_ = status;
    body_ = std::move(body);
    // An explicit error is kept; otherwise 404 becomes "HTTP 404" while the status and body stay
    // readable.
    if (error.empty() && status >= 400) error = "HTTP " + std::to_string(status);
    error_ = std::move(error);
}

std::string HttpClient::escape(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The byte must be unsigned: with a signed char, bytes from 0x80 up would give negative
    // indexes into kHex. 0xC3 splits into 12 and 3 and becomes "%C3"; a space, 0x20, becomes
    // "%20".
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

HttpClient& HttpClient::current() { return *currentClient(); }

void HttpClient::install(std::shared_ptr<HttpClient> client) {
    currentClient() = client ? std::move(client) : std::make_shared<ScriptedHttpClient>();
}

// ---- libcurl ----------------------------------------------------------------
// libcurl and the thirty libraries under it are not linked: loading them made
// every start wait, though most runs never ask the network anything. They are
// loaded, on a thread of their own, when the first request is made; requests
// made before they are there wait in a queue (polled like the rest, never
// holding a frame).

namespace {

// Function pointers typed from the curl header, so calls are checked by the compiler although
// nothing is linked. A CurlApi leaves loadCurl() only with every pointer filled.
struct CurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_version_info) version_info = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_setopt) multi_setopt = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

// The library once per process (it stays loaded); null, with the reason, when it cannot be had.
const CurlApi* loadCurl(std::string& why) {
    static std::mutex m;
    static std::unique_ptr<CurlApi> api;
    static std::string failure;
    std::lock_guard lock(m);
    // Either outcome is final: a loaded table or a recorded failure is returned again without
    // another attempt. The mutex matters because each client loads from its own thread.
    if (api || !failure.empty()) {
        why = failure;
        return api.get();
    }
    void* lib = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* e = dlerror();
        failure = std::string("no ") + kCurlLibrary + " (" + (e ? e : "?") + ")";
        why = failure;
        return nullptr;
    }
    auto a = std::make_unique<CurlApi>();
    bool all = true;
    auto bind = [&](auto& fn, const char* name) {
        fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
        all = all && fn != nullptr;
    };
    bind(a->global_init, "curl_global_init");
    bind(a->version_info, "curl_version_info");
    bind(a->easy_init, "curl_easy_init");
    bind(a->easy_setopt, "curl_easy_setopt");
    bind(a->easy_getinfo, "curl_easy_getinfo");
    bind(a->easy_cleanup, "curl_easy_cleanup");
    bind(a->easy_strerror, "curl_easy_strerror");
    bind(a->multi_init, "curl_multi_init");
    bind(a->multi_setopt, "curl_multi_setopt");
    bind(a->multi_add_handle, "curl_multi_add_handle");
    bind(a->multi_remove_handle, "curl_multi_remove_handle");
    bind(a->multi_perform, "curl_multi_perform");
    bind(a->multi_info_read, "curl_multi_info_read");
    bind(a->multi_cleanup, "curl_multi_cleanup");
    if (!all) {
        failure = std::string(kCurlLibrary) + " lacks functions the game uses";
        why = failure;
        return nullptr;
    }
    // Global initialisation has to come before any handle is made, and here it runs once, under
    // the lock.
    a->global_init(CURL_GLOBAL_DEFAULT);
    const curl_version_info_data* info = a->version_info(CURLVERSION_NOW);
    if (!(info->features & CURL_VERSION_ASYNCHDNS))
        Log::warning("libcurl resolves names synchronously; a slow name server can stall a frame");
    api = std::move(a);
    return api.get();
}

}  // namespace

struct CurlHttpClient::Impl {
    // Curl holds raw pointers to this object (write target, error buffer, private pointer), so it
    // must not move while its easy handle lives. That is why the list stores unique_ptrs: growing
    // or erasing moves the pointers, not the transfers.
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        CURL* easy = nullptr;
        std::string body;
        std::size_t maxBytes = 0;
        bool tooLarge = false;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    struct Loaded {
        const CurlApi* api = nullptr;
        CURLM* multi = nullptr;
        std::string why;
    };

    Limits limits;
    const CurlApi* api = nullptr;
    CURLM* multi = nullptr;
    std::string unavailable;                      // set when the library could not be loaded
    std::future<Loaded> loading;
    std::vector<std::shared_ptr<HttpRequest>> waiting;  // asked before the library was there
    std::vector<std::unique_ptr<Transfer>> transfers;

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        // Checked before appending, so the body never exceeds the limit; exactly maxBytes still
        // passes. With 1,048,576 allowed and 1,048,000 held, a chunk of 1,000 is refused. The flag
        // lets finish() tell this stop from other write errors.
        if (t->body.size() + n > t->maxBytes) {
            t->tooLarge = true;
            return 0;  // makes curl stop the transfer
        }
        t->body.append(data, n);
        return n;
    }

    // Takes the library once its loading has ended; false while it has not.
    bool ready() {
        // True means the outcome is known, not that the library is there: after a failed load,
        // start() gets a null api and ends the request with the reason. The first call only
        // launches the load and returns false, so a client's first request is always queued.
        if (api || !unavailable.empty()) return true;
        if (!loading.valid()) {
            loading = std::async(std::launch::async, [] {
                Loaded l;
                l.api = loadCurl(l.why);
                if (l.api) {
                    l.multi = l.api->multi_init();
                    l.api->multi_setopt(l.multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 8L);
                }
                return l;
            });
            return false;
        }
        if (loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        // get() empties the future, so from here on the api pointer or the never-empty unavailable
        // text is what stops a second load.
        Loaded l = loading.get();
        api = l.api;
        multi = l.multi;
        if (!api) {
            unavailable = "No network library: " + l.why;
            Log::warning("HTTP: " + unavailable + "; the game plays offline");
        }
        return true;
    }

    void start(const std::shared_ptr<HttpRequest>& request) {
        if (!api) {
            request->finish(0, "", unavailable);
            return;
        }
        auto t = std::make_unique<Transfer>();
        t->request = request;
        t->maxBytes = limits.maxBodyBytes;
        t->easy = api->easy_init();
        if (!t->easy) {
            request->finish(0, "", "Cannot start a request");
            return;
        }
        const std::string& url = request->url();
        CURL* e = t->easy;
        // Curl copies string options, so the URL need not outlive this call. The buffers and
        // pointers set further down are not copied.
        api->easy_setopt(e, CURLOPT_URL, url.c_str());
        api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        api->easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
        // Keeps curl from using signals for timeouts, which would be unsuitable in a process with
        // several threads.
        api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        api->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeoutMs));
        api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutMs));
        // Refuses a body whose announced size is too big before it is read; write() covers answers
        // that announce no size.
        api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
        api->easy_setopt(e, CURLOPT_USERAGENT, "Vantorel/" VANTOREL_VERSION);
        api->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::write);
        api->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        api->easy_setopt(e, CURLOPT_PRIVATE, t.get());
        // The handle is released here because the transfer never reaches the list that poll() and
        // the destructor clean up. Finishing the request keeps its caller from waiting for ever.
        if (api->multi_add_handle(multi, e) != CURLM_OK) {
            api->easy_cleanup(e);
            request->finish(0, "", "Cannot start a request");
            return;
        }
        transfers.push_back(std::move(t));
    }

    void finish(Transfer& t, CURLcode code) {
        long status = 0;
        api->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Size comes first, since a stop from write() also arrives as a curl error and would
        // otherwise be reported with a less useful text.
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error = "Response larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
            t.body.clear();
        } else if (code != CURLE_OK) {
            error = t.errorText[0] ? t.errorText : api->easy_strerror(code);
        }
        if (!error.empty()) {
            Log::warning("HTTP request to " + shownHost(t.request->url()) + " failed: " + error);
            // Headers may have arrived before the failure: a 200 cut off by the timeout is
            // reported as 0. A complete 404 has no error at this point and keeps its status.
            status = 0;  // no whole answer came
        }
        t.request->finish(static_cast<int32_t>(status), std::move(t.body), std::move(error));
    }
};

CurlHttpClient::CurlHttpClient(Limits limits) : impl_(std::make_unique<Impl>()) { impl_->limits = limits; }

CurlHttpClient::~CurlHttpClient() {
    // A load still in progress is waited for, so destruction can block. Its multi handle is taken
    // over so that it is released below.
    if (impl_->loading.valid()) {
        Impl::Loaded l = impl_->loading.get();  // the loading thread ends before the client
        impl_->api = l.api;
        impl_->multi = l.multi;
    }
    for (auto& r : impl_->waiting) r->finish(0, "", "Cancelled");
    for (auto& t : impl_->transfers) {
        // Each easy handle leaves the multi handle before its own cleanup, and the multi handle
        // goes last.
        impl_->api->multi_remove_handle(impl_->multi, t->easy);
        impl_->api->easy_cleanup(t->easy);
        t->request->finish(0, "", "Cancelled");
    }
    if (impl_->multi) impl_->api->multi_cleanup(impl_->multi);
}

std::shared_ptr<HttpRequest> CurlHttpClient::get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>(url);
    if (impl_->ready()) impl_->start(request);
    else impl_->waiting.push_back(request);
    return request;
}

void CurlHttpClient::poll() {
    // The waiting list is tested first, so polling an unused client never triggers a load.
    // Requests started here are already driven in this same poll.
    if (!impl_->waiting.empty() && impl_->ready()) {
        auto waiting = std::move(impl_->waiting);
        impl_->waiting.clear();
        for (auto& r : waiting) impl_->start(r);
    }
    // Also guards the api pointer: transfers exist only once the library is loaded.
    if (impl_->transfers.empty()) return;
    int running = 0;
    // Non-blocking: does what the sockets allow right now and returns.
    impl_->api->multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = impl_->api->multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out first, because the message is no longer valid after the
        // handle is removed.
        CURL* e = msg->easy_handle;
        const CURLcode code = msg->data.result;
        Impl::Transfer* t = nullptr;
        impl_->api->easy_getinfo(e, CURLINFO_PRIVATE, &t);
        impl_->api->multi_remove_handle(impl_->multi, e);
        if (t) impl_->finish(*t, code);
        impl_->api->easy_cleanup(e);
        // Erased last: t points into this list, and the error buffer in it must outlive the easy
        // handle.
        std::erase_if(impl_->transfers, [&](const std::unique_ptr<Impl::Transfer>& x) { return x.get() == t; });
    }
}

std::size_t CurlHttpClient::pendingCount() const { return impl_->waiting.size() + impl_->transfers.size(); }

// ---- scripted ---------------------------------------------------------------

void ScriptedHttpClient::script(const std::string& url, Reply reply) { replies_.set(url, std::move(reply)); }

void ScriptedHttpClient::scriptOthers(Reply reply) { others_ = std::move(reply); }

std::shared_ptr<HttpRequest> ScriptedHttpClient::get(const std::string& url) {
    requested_.push_back(url);
    auto request = std::make_shared<HttpRequest>(url);
    const Reply* r = replies_.find(url);
    // The reply is copied when the request is made, so scripting the URL again changes only later
    // requests. With polls at 0 the handle is done before get() returns, unless replies are held.
    Reply reply = r ? *r : others_;
    if (reply.polls <= 0 && !held_) {
        request->finish(reply.status, reply.body, reply.error);
    } else {
        running_.push_back(Running{request, std::move(reply)});
    }
    return request;
}

void ScriptedHttpClient::poll() {
    // Holding freezes the countdowns too. Without it, a request with 2 polls made before one with
    // 1 finishes after it, on the second poll; those ready in the same poll finish in the order
    // asked.
    if (held_) return;
    // Answers arrive in order of readiness, then of asking.
    std::vector<Running> still;
    std::vector<Running> ready;
    for (auto& r : running_) {
        if (--r.reply.polls <= 0) ready.push_back(std::move(r));
        else still.push_back(std::move(r));
    }
    running_ = std::move(still);
    for (auto& r : ready) r.request->finish(r.reply.status, r.reply.body, r.reply.error);
}

}  // namespace plat
