// The one file that includes cpp-httplib: it is slow to compile.
#include "StandInServer.h"

#include "Behaviours.h"
#include "DemoCustomer.h"
#include "Fixtures.h"
#include "RequestLog.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

// The longest a single read or write waits for the socket, not a limit on the whole request.
constexpr int ioTimeoutMs = 5000;
constexpr std::size_t maxRecorded = 8 * 1024 * 1024;

// A socket stream that keeps what it reads, so that the request's headers
// can be logged in the order they were sent (the library sorts them).
class RecordingStream : public httplib::Stream {
public:
    // Only a reference to the buffer is kept, so the buffer must outlive the stream.
    RecordingStream(int socket, std::string& raw) : socket_(socket), raw_(raw) {}

    bool is_readable() const override { return wait(POLLIN); }
    bool is_writable() const override { return wait(POLLOUT); }
    ssize_t read(char* ptr, size_t size) override
    {
        if (!is_readable())
            return -1;
        const ssize_t n = ::recv(socket_, ptr, size, 0);
        // The limit is tested before appending, so the copy can pass it by part of one read.
        // Beyond it the request is still read in full, just no longer copied.
        if (n > 0 && raw_.size() < maxRecorded)
            raw_.append(ptr, std::size_t(n));
        return n;
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        // Without MSG_NOSIGNAL, writing to a client that has left would raise SIGPIPE; this way it
        // is an ordinary failed write.
        return is_writable() ? ::send(socket_, ptr, size, MSG_NOSIGNAL) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(::getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    bool wait(short events) const
    {
        pollfd p{socket_, events, 0};
        // poll also returns above 0 for a hang-up or a socket error, which the recv or send that
        // follows then reports. A time-out returns 0 and fails the read or write.
        return ::poll(&p, 1, ioTimeoutMs) > 0;
    }
    void address(int (*get)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        // IPv4 is enough because bind() listens on the IPv4 loopback only. If the lookup fails,
        // the address stays empty and the port 0.
        sockaddr_in a{};
        socklen_t length = sizeof a;
        char text[INET_ADDRSTRLEN] = {};
        if (get(socket_, reinterpret_cast<sockaddr*>(&a), &length) == 0)
            ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(a.sin_port);
    }

    int socket_;
    std::string& raw_;
};

// What the handlers of the connection being served can see of it.
thread_local int currentSocket = -1;
// Thread-local because the library serves connections on several worker threads, and a handler
// runs on the thread that called process_and_close_socket. It points at a local string there, so
// it is valid only while that request is processed.
thread_local const std::string* currentRaw = nullptr;

class RecordingServer : public httplib::Server {
public:
    // Set by StandInServer::stop() and polled by hang(), so that a held request does not keep its
    // worker thread busy after the stop.
    std::atomic<bool> stopping{false};

private:
    // One request per connection, read through the recording stream.
    bool process_and_close_socket(socket_t sock) override
    {
        std::string raw;
        RecordingStream stream(sock, raw);
        currentSocket = sock;
        currentRaw = &raw;
        bool closed = false;
        // The `true` asks for the connection to be closed after this answer, so `raw` never holds
        // more than one request.
        const bool ok = process_request(stream, true, closed, [](httplib::Request&) {});
        currentSocket = -1;
        currentRaw = nullptr;
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }
};

// The fallback is for an absent parameter only; one that is not a number, such as "delay=abc",
// counts as 0.
int number(const httplib::Request& req, const char* name, int fallback)
{
    return req.has_param(name) ? std::atoi(req.get_param_value(name).c_str()) : fallback;
}

// Keeps the client waiting without an answer until it leaves or we stop.
void hang(const RecordingServer& server)
{
    while (!server.stopping) {
        // Short waits let the loop notice `stopping` within about 100 ms. POLLRDHUP reports that
        // the client closed its side; further bytes from the client end the wait as well.
        pollfd p{currentSocket, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, 100) > 0)
            return;
    }
}

// The fields of a request by lower-case name: its query and form fields,
// then the top-level members of a JSON body, read only when first asked.
class RequestFields {
public:
    // Keeps a reference, so the request must outlive this object.
    explicit RequestFields(const httplib::Request& req) : req_(req) {}

    std::optional<std::string> operator()(const std::string& name) const
    {
        for (const auto& [param, value] : req_.params)
            if (lower(param) == name)
                return value;
        const nlohmann::json& object = body();
        // Strings are compared bare and other values as their JSON text, so {"id":5} and
        // {"id":"5"} both give "5" and pick the same variant. A body that is an array or a plain
        // value has no fields.
        if (object.is_object())
            for (const auto& [member, value] : object.items())
                if (lower(member) == name)
                    return value.is_string() ? value.get<std::string>() : value.dump();
        return std::nullopt;
    }
    const nlohmann::json& body() const
    {
        if (!parsed_) {
            // Set before parsing, so a malformed body is tried once only. With exceptions turned
            // off the parser returns a discarded value, which is replaced by null so that callers
            // see simply "not an object".
            parsed_ = true;
            body_ = nlohmann::json::parse(req_.body, nullptr, false);
            if (body_.is_discarded())
                body_ = nullptr;
        }
        return body_;
    }

private:
    static std::string lower(std::string s)
    {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    const httplib::Request& req_;
    mutable bool parsed_ = false;
    mutable nlohmann::json body_;
};

} // namespace

struct StandInServer::Impl {
    Impl(const std::string& folder, const std::string& demoCode)
        : fixtures(folder, demoCode.empty() ? "" : "demo"),
          demo(demoCode.empty() ? nullptr : std::make_unique<DemoCustomer>(fixtures, demoCode))
    {
    }

    RecordingServer server;
    // Must stay declared before `demo`: members are initialised in declaration order, and the demo
    // customer is built from the fixtures.
    Fixtures fixtures;
    std::unique_ptr<DemoCustomer> demo; // none unless asked for
    Behaviours behaviours;
    RequestLog log;
    // Starts at construction time, so the idle time also runs out when no request ever comes.
    // Atomic because it is written by worker threads and read by the one watching for idleness.
    std::atomic<std::chrono::steady_clock::time_point> lastActivity{std::chrono::steady_clock::now()};

    void record(const httplib::Request& req)
    {
        // The head is everything before the first blank line. The body is taken from the library's
        // request instead, as the raw copy may be cut off at its limit.
        RecordedRequest r = RequestLog::parseHead(currentRaw ? currentRaw->substr(0, currentRaw->find("\r\n\r\n")) : "");
        r.body = req.body;
        log.add(std::move(r));
    }

    void setBehaviour(const httplib::Request& req, httplib::Response& res)
    {
        Behaviour b;
        // 0 means no forced status: answer() then chooses 200 or 404 itself.
        b.status = number(req, "status", 0);
        b.delayMs = number(req, "delay", 0);
        b.times = number(req, "times", -1);
        const auto mode = Behaviour::modeNamed(req.has_param("mode") ? req.get_param_value("mode") : "normal");
        if (!mode) {
            res.status = 400;
            return;
        }
        b.mode = *mode;
        // A Content-Type header alone is enough to replace the answer with an empty body; with
        // neither header nor body the fixture is still used.
        if (!req.body.empty() || req.has_header("Content-Type")) {
            b.body = req.body;
            b.contentType = req.get_header_value("Content-Type");
        }
        const std::string path = req.has_param("path") ? req.get_param_value("path") : "*";
        // Stored under the same key that answer() looks up, so "/API//x" and "/api/x" set the same
        // behaviour; "*" is passed on as it is.
        behaviours.set(path == "*" ? path : Fixtures::key(path), b);
        res.status = 204;
    }

    void answer(const httplib::Request& req, httplib::Response& res)
    {
        lastActivity = std::chrono::steady_clock::now();
        // Recorded before any delay or hang, so the log already shows a request that is still
        // being held.
        record(req);
        const std::string pathKey = Fixtures::key(req.path);
        const Behaviour b = behaviours.take(pathKey).value_or(Behaviour{});
        if (b.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(b.delayMs));

        const RequestFields fields(req);
        // Wrapped by reference, so the fixtures and the demo customer share one parsed body
        // instead of each parsing a copy.
        const Fixtures::Field field = std::cref(fields);
        const std::string token = req.get_header_value("Token");
        // A body set by a behaviour takes the place of the fixture lookup, and with it of the
        // token check and the variants.
        std::optional<Fixtures::Answer> found =
            b.body ? Fixtures::Answer{*b.body, b.contentType} : fixtures.find(req.path, token, field);
        // A request that gets no answer never reached the customer's servers.
        const bool answers = b.mode != Behaviour::Mode::Drop && b.mode != Behaviour::Mode::Hang;
        // The demo customer can change only an answer that was found, and only its body; the
        // content type stays that of the file or behaviour.
        if (found && demo && answers && DemoCustomer::handles(pathKey))
            if (auto changed = demo->answer({pathKey, fields.body(), field, token}, found->body))
                found->body = std::move(*changed);
        // A forced status leaves the body alone: status=500 on a path with a fixture sends the
        // fixture's body with 500.
        res.status = b.status ? b.status : found ? 200 : 404;
        std::string body = found ? found->body : std::string();
        const std::string type = found ? found->contentType : "text/plain";

        switch (b.mode) {
        case Behaviour::Mode::Normal: res.set_content(body, type.c_str()); break;
        // The response itself is well formed, with a length that matches the cut body: 11 bytes
        // become 5.
        case Behaviour::Mode::Garbled: res.set_content(body.substr(0, body.size() / 2), type.c_str()); break;
        case Behaviour::Mode::Truncated:
            // Promises more than it sends: a body of 10 bytes is announced as 11, 5 are written,
            // and returning false breaks off the transfer. The extra 1 makes even an empty body
            // fall short. The half is captured by value because the provider runs after this
            // method has returned.
            res.set_content_provider(body.size() + 1, type.c_str(),
                                     [half = body.substr(0, body.size() / 2)](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write(half.data(), half.size());
                                         return false;
                                     });
            break;
        case Behaviour::Mode::Hang: hang(server); [[fallthrough]];
        // Shutting the socket down here makes the library's later attempt to write the response
        // fail, so the client sees the connection end without an answer. The descriptor is closed
        // afterwards in process_and_close_socket.
        case Behaviour::Mode::Drop: ::shutdown(currentSocket, SHUT_RDWR); break;
        }
    }
};

StandInServer::StandInServer(const std::string& fixtureFolder, const std::string& demoCode)
    : impl_(std::make_unique<Impl>(fixtureFolder, demoCode))
{
    auto& s = impl_->server;
    s.set_keep_alive_max_count(1);
    // The fixtures as plain files, to measure the stand-in's own work against.
    s.set_mount_point("/__standin/static", fixtureFolder);
    s.Get("/__standin/demo", [this](const httplib::Request&, httplib::Response& res) {
        if (impl_->demo)
            res.set_content(impl_->demo->describe(), "application/json");
        else
            res.status = 404;
    });
    s.Get("/__standin/requests", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(impl_->log.toJson(), "application/json");
    });
    s.Post("/__standin/reset", [this](const httplib::Request&, httplib::Response& res) {
        impl_->log.clear();
        impl_->behaviours.clear();
        if (impl_->demo)
            impl_->demo->forget();
        res.status = 204;
    });
    s.Post("/__standin/behaviour",
           [this](const httplib::Request& req, httplib::Response& res) { impl_->setBehaviour(req, res); });
    s.Post("/__standin/stop", [this](const httplib::Request&, httplib::Response& res) {
        res.status = 204;
        // Stopping on another thread lets this handler return, as the 204 is written only after it
        // does.
        std::thread([this] { stop(); }).detach();
    });
    const auto any = [this](const httplib::Request& req, httplib::Response& res) { impl_->answer(req, res); };
    // The library takes the first handler that matches, so these catch-alls must be registered
    // after the control paths.
    s.Get(".*", any);
    s.Post(".*", any);
    s.Put(".*", any);
    s.Delete(".*", any);
    s.Patch(".*", any);
    s.Options(".*", any);
}

// Defined here because unique_ptr needs the complete Impl to destroy it, and the header only
// declares it.
StandInServer::~StandInServer() = default;

int StandInServer::bind(int port)
{
    // Port 0 lets the system pick a free port, whose number is returned.
    if (port == 0)
        return impl_->server.bind_to_any_port("127.0.0.1");
    return impl_->server.bind_to_port("127.0.0.1", port) ? port : -1;
}

// Blocks the calling thread; bind() must have succeeded first.
void StandInServer::run() { impl_->server.listen_after_bind(); }

void StandInServer::stop()
{
    // Set first, so that hanging handlers let go while the server winds down; otherwise run()
    // would wait for their worker threads.
    impl_->server.stopping = true;
    impl_->server.stop();
}

std::chrono::steady_clock::time_point StandInServer::lastActivity() const { return impl_->lastActivity; }
