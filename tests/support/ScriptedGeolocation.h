#pragma once

#include "platform/location/Geolocation.h"

#include <memory>
#include <optional>
#include <vector>

// A platform geolocation that a test scripts: what it offers, the permission
// and the user's answer, and the positions. Sources may outlive it; they fall
// silent then.
class ScriptedGeolocation : public platform::location::Geolocation::Backend,
                            public std::enable_shared_from_this<ScriptedGeolocation> {
public:
    using PermissionStatus = platform::location::PermissionStatus;
    using Accuracy = platform::location::Accuracy;

    // What became of one source that was made.
    struct Record {
        bool alive = true;
        bool started = false;
        int permissionRequests = 0;
        std::optional<Accuracy> accuracy;
        std::optional<bool> pausing;
    };

    ScriptedGeolocation();
    ~ScriptedGeolocation() override;

    bool supported = true;
    PermissionStatus status = PermissionStatus::Undetermined;
    bool accuracyOffered = true;
    bool pausingOffered = true;
    // The system refuses to put the question.
    bool requestFails = false;

    // Every source made, in order.
    const std::vector<std::shared_ptr<Record>>& sources() const { return records_; }
    int permissionRequests() const;
    int liveSources() const;

    // The user answers: the status changes, and with `notify` every live
    // source sends the notice.
    void answer(PermissionStatus newStatus, bool notify = true);
    // A new position to every live source whose updates run.
    void move(double latitude, double longitude);

    bool isSupported() const override { return supported; }
    PermissionStatus permissionStatus() const override { return status; }
    bool offersDesiredAccuracy() const override { return accuracyOffered; }
    bool offersAutomaticPausing() const override { return pausingOffered; }
    std::unique_ptr<platform::location::PositionSource> createSource() override;

private:
    class Source;
    std::vector<std::shared_ptr<Record>> records_;
    std::vector<Source*> live_;
};

// Installs a scripted geolocation in place of the platform's.
class ScriptedGeolocationScope {
public:
    ScriptedGeolocationScope();
    ~ScriptedGeolocationScope();
    ScriptedGeolocation& operator*() { return *geolocation_; }
    ScriptedGeolocation* operator->() { return geolocation_.get(); }

private:
    std::shared_ptr<ScriptedGeolocation> geolocation_;
};
