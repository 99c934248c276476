#pragma once

#include <QString>

#include <optional>

namespace platform::secrets {

// The desktop's secret store over the Secret Service, through Qt Keychain.
// Each call runs its job on a thread of its own and waits for it, so the
// application's event loop does not turn (no timer or frame runs inside a
// call) and a service that does not answer costs at most the guard time.
class SecretService {
public:
    enum class Outcome { Done, NotFound, Failed };

    // Whether a Secret Service is on the session bus or can be started by it;
    // one quick question to the bus, false at once without a bus.
    static bool answers();

    static Outcome read(const QString& name, QString* secret);
    static Outcome write(const QString& name, const QString& secret);
    static Outcome remove(const QString& name);

    static constexpr int guardMs = 5000;
};

} // namespace platform::secrets
