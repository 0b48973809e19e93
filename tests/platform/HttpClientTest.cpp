/*
 * Tests the HTTP clients: the real one against a small server inside this process, the scripted
 * one, and the offline default. A request is started with get() and makes progress in poll(), so
 * the tests poll in a loop like a game does and measure that no single call blocks. The server
 * runs on its own threads, with a stop flag and one mutex shared between them. No test needs a
 * network beyond the local machine.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/HttpClient.h"

using namespace plat;
using Clock = std::chrono::steady_clock;

namespace {

// A small HTTP/1.1 server on 127.0.0.1 and a free port: one thread accepts,
// each connection gets its own thread so a slow answer holds up no other.
class LoopbackServer {
public:
    // The delay is waited out before the first byte of the reply is sent.
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };

    // The port is left at 0, so the system picks a free one and getsockname tells which. If
    // binding or listening fails, port_ stays -1, no thread is started, and up() returns false.
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0)
            return;
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    ~LoopbackServer() {
        // The order matters: raise the flag, then join the accepting thread so that no new worker
        // can appear, and only then collect and join the workers.
        stop_ = true;
        if (acceptor_.joinable()) acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The threads are moved out so they can be joined without the lock. A worker still has
            // to take the mutex to record its path, so joining while holding it could wait
            // forever.
            workers.swap(workers_);
        }
        for (auto& t : workers) t.join();
        ::close(listener_);
    }

    bool up() const { return port_ > 0; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy made under the lock, since workers may still be adding to the list.
    std::vector<std::string> paths() {
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }

private:
    static std::string decoded(const std::string& path) {
        std::string out;
        for (std::size_t i = 0; i < path.size(); ++i) {
            // Needs two more characters after the percent sign. Each pair of hex digits gives one
            // byte, so %C3%AB becomes the two bytes of one UTF-8 letter.
            if (path[i] == '%' && i + 2 < path.size()) {
                out.push_back(static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(path[i]);
            }
        }
        return out;
    }

    Answer route(const std::string& path) {
        if (path == "/lb/code/pipe/0/100") return {200, "Anna_123|1120|0|0||\nBob_7|-5|0|0||\n"};
        // rfind with start 0 can match only at the beginning, which makes it a prefix test. 16 is
        // the length of that prefix, so the answer repeats the rest of the path.
        if (path.rfind("/lb/code/delete/", 0) == 0) return {200, "OK " + path.substr(16)};
        if (path == "/slow") return {200, "late", 1500};
        if (path == "/big") return {200, std::string(64 * 1024, 'x')};
        return {404, "not here"};
    }

    void acceptLoop() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // Waits at most 20 ms at a time, so the loop notices the stop flag even when no one
            // connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            // The descriptor is captured by value, and the worker closes it when it is done.
            workers_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd) {
        std::string request;
        char buf[4096];
        // An empty line ends the request head. It may arrive in several pieces, so reading goes on
        // until that line is there, the client closes, or the server stops.
        while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // The path lies between the first two spaces. For "GET /slow HTTP/1.1" they are at 3 and
        // 9, so five characters from position 4 are taken. A broken request line gives an empty
        // path and so a 404.
        const std::size_t a = request.find(' '), b = request.find(' ', a + 1);
        const std::string path = a == std::string::npos || b == std::string::npos ? "" : decoded(request.substr(a + 1, b - a - 1));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Recorded before the delay, so a request counts as received even if its client gives
            // up waiting.
            paths_.push_back(path);
        }
        const Answer answer = route(path);
        // Sleeps in steps of 10 ms, so destroying the server does not have to wait out the full
        // delay of a slow answer.
        for (int waited = 0; waited < answer.delayMs && !stop_; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string reply = "HTTP/1.1 " + std::to_string(answer.status) + " X\r\nContent-Type: text/plain\r\n" +
                            "Content-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                            answer.body;
        for (std::size_t sent = 0; sent < reply.size();) {
            // send may take only part of the data, so the loop continues from where it stopped.
            // MSG_NOSIGNAL turns a closed connection into an error return, where the default
            // signal would end the whole test program.
            ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;  // the client hung up (a body it would not take)
            sent += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }

    int listener_ = -1;
    int port_ = -1;
    // Atomic because the destructor sets it while the other threads read it.
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    // Guards workers_ and paths_, which are touched from several threads.
    std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<std::string> paths_;
};

// Polls like the game loop does, one "frame" every 5 ms, for at most `limit`.
// Returns the longest single poll, to show that none of them waited.
Clock::duration pollUntil(HttpClient& client, const std::function<bool()>& done,
                          Clock::duration limit = std::chrono::seconds(10)) {
    Clock::duration longest{};
    const auto end = Clock::now() + limit;
    // The time limit turns a request that never ends into a failed check instead of a test run
    // that hangs.
    while (!done() && Clock::now() < end) {
        const auto t0 = Clock::now();
        client.poll();
        // Only the call to poll() is timed, and the sleep after it is left out.
        longest = std::max(longest, Clock::now() - t0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return longest;
}

// Binds to a port chosen by the system, notes its number and closes the socket again. Connecting
// to it should then be refused at once.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // nothing listens there any more
    return ntohs(addr.sin_port);
}

}  // namespace

TEST(HttpEscape, PathSegmentsInUtf8) {
    // Escaping works on bytes, so the letter ë becomes two groups, %C3%AB. A space becomes %20 and
    // never a plus sign, while the four marks in the second row stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"Anna_123", "Anna_123"},
        {"-._~", "-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"Zoë", "Zo%C3%AB"},
        {"x/y?z&w=v#", "x%2Fy%3Fz%26w%3Dv%23"},
        {"Game: Vantorel", "Game%3A%20Vantorel"},
        {"line\nbreak", "line%0Abreak"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(HttpClient::escape(in), out) << in;
}

TEST(CurlHttpClient, GetsABodyFromALocalServerWithoutBlockingAFrame) {
    LoopbackServer server;
    ASSERT_TRUE(server.up());
    CurlHttpClient client;
    auto list = client.get(server.url("/lb/code/pipe/0/100"));
    EXPECT_FALSE(list->isDone());  // get() only starts it
    // The rich list's second delete is sent without anyone keeping the handle.
    client.get(server.url("/lb/code/delete/Anna_123"));
    auto del = client.get(server.url("/lb/code/delete/" + HttpClient::escape("Zoë 1")));
    // The request without a handle cannot be asked whether it is done, so the pending count has to
    // reach zero as well.
    auto longest = pollUntil(client, [&] { return list->isDone() && del->isDone() && client.pendingCount() == 0; });

    ASSERT_TRUE(list->isDone());
    EXPECT_TRUE(list->succeeded()) << list->error();
    EXPECT_EQ(list->status(), 200);
    EXPECT_EQ(list->body(), "Anna_123|1120|0|0||\nBob_7|-5|0|0||\n");
    EXPECT_EQ(del->body(), "OK Zoë 1");  // escaped on the way out, decoded by the server
    auto paths = server.paths();
    // Dropping the handle must neither cancel the request nor send it twice.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/lb/code/delete/Anna_123"), 1);
    EXPECT_LT(longest, std::chrono::milliseconds(200));
}

TEST(CurlHttpClient, FailuresEndTheRequestWithAnErrorInsteadOfHanging) {
    LoopbackServer server;
    ASSERT_TRUE(server.up());
    HttpClient::Limits limits;
    // Well below the 1500 ms that /slow takes. The body limit is likewise below the 65536 bytes of
    // /big, so both requests must run into a limit.
    limits.timeoutMs = 300;
    limits.maxBodyBytes = 1000;
    CurlHttpClient client(limits);

    struct Case {
        std::string url;
        // 0 means that no usable answer came. That includes /big, although the server sends it
        // with status 200.
        int32_t status;
        std::string errorPart;
    };
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort()) + "/lb/", 0, ""},  // refused
        {server.url("/missing"), 404, "HTTP 404"},
        {server.url("/slow"), 0, ""},  // time-out
        {server.url("/big"), 0, "larger than 1000 bytes"},
        {"file:///etc/passwd", 0, ""},  // only http and https are spoken
        {"not a url", 0, ""},
    };
    std::vector<std::shared_ptr<HttpRequest>> requests;
    // All requests run at the same time, and they are stored in the order of the cases so that one
    // index serves both lists.
    for (const Case& c : cases) requests.push_back(client.get(c.url));
    const auto start = Clock::now();
    auto longest = pollUntil(client, [&] { return client.pendingCount() == 0; });
    // The server holds /slow back for 1500 ms, so finishing earlier shows that the client's own
    // time-out ended it.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1400));  // before /slow answers
    EXPECT_LT(longest, std::chrono::milliseconds(200));

    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& r = *requests[i];
        EXPECT_TRUE(r.isDone()) << cases[i].url;
        EXPECT_FALSE(r.succeeded()) << cases[i].url;
        EXPECT_FALSE(r.error().empty()) << cases[i].url;
        EXPECT_NE(r.error().find(cases[i].errorPart), std::string::npos) << cases[i].url << ": " << r.error();
        EXPECT_EQ(r.status(), cases[i].status) << cases[i].url;
        // Only requests without a status must have an empty body. The 404 is left out of this
        // check because the server sends a text with it.
        if (cases[i].status == 0) {
            EXPECT_EQ(r.body(), "") << cases[i].url;
        }
    }
}

TEST(CurlHttpClient, RequestsStillRunningWhenTheClientGoesAreCancelled) {
    LoopbackServer server;
    ASSERT_TRUE(server.up());
    std::shared_ptr<HttpRequest> r;
    {
        CurlHttpClient client;
        // The handle is declared outside the block and outlives the client. The answer takes 1500
        // ms, so the request is still running when the block ends.
        r = client.get(server.url("/slow"));
        client.poll();
    }
    // The client has to finish its requests when it goes. Otherwise code that waits for isDone()
    // on a kept handle would wait forever.
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "Cancelled");
}

TEST(ScriptedHttpClient, AnswersFromTheScriptInReadinessOrder) {
    ScriptedHttpClient client;
    // The last number says at which poll the answer is ready: the delete at the first, the list at
    // the second and the add at the third, whatever order they are requested in.
    client.script("http://lb/delete/a", {200, "ok", "", 1});
    client.script("http://lb/add/a/5", {200, "added", "", 3});
    client.script("http://lb/list", {500, "", "", 2});
    auto add = client.get("http://lb/add/a/5");
    auto del = client.get("http://lb/delete/a");
    auto list = client.get("http://lb/list");
    auto other = client.get("http://elsewhere/");
    // Every address is noted in the order of the calls, including the one that has no script.
    EXPECT_EQ(client.requested(),
              (std::vector<std::string>{"http://lb/add/a/5", "http://lb/delete/a", "http://lb/list", "http://elsewhere/"}));

    client.poll();
    EXPECT_TRUE(del->succeeded());
    EXPECT_EQ(del->body(), "ok");
    EXPECT_TRUE(other->isDone());
    // An address without a script fails as if there were no network, instead of staying pending.
    EXPECT_NE(other->error().find("offline"), std::string::npos);
    EXPECT_FALSE(add->isDone());
    client.poll();
    EXPECT_EQ(list->error(), "HTTP 500");  // a server error counts as an error
    EXPECT_FALSE(add->isDone());

    // While held, the add stays open although two more polls go by, which is past the third one it
    // was scripted for.
    client.hold(true);
    client.poll();
    client.poll();
    EXPECT_FALSE(add->isDone());
    client.hold(false);
    client.poll();
    EXPECT_EQ(add->body(), "added");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST(HttpClient, TheDefaultClientIsOffline) {
    // Installing null selects the default client. It still ends each request at a poll, so a
    // caller gets a failure and is not left waiting.
    HttpClient::install(nullptr);
    auto r = HttpClient::current().get("http://example.invalid/lb/");
    HttpClient::current().poll();
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
}
