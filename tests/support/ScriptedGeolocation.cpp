/*
 * Plays a position service whose answers and movements come from the test. Each source handed out
 * registers itself in live_ and writes what its user asks into a Record, which the service shares
 * and keeps after the source is gone. The scope at the end makes one such service the Geolocation
 * backend for its lifetime.
 */
#include "support/ScriptedGeolocation.h"

#include <algorithm>

using platform::location::Accuracy;
using platform::location::Geolocation;
using platform::location::Position;
using platform::location::PositionSource;

class ScriptedGeolocation::Source : public PositionSource {
public:
    // The weak pointer requires the service to be held by a shared_ptr, as the scope does; a
    // source may then outlive it.
    Source(ScriptedGeolocation& owner, std::shared_ptr<Record> record)
        : owner_(owner.weak_from_this()), record_(std::move(record))
    {
        owner.live_.push_back(this);
    }
    ~Source() override
    {
        record_->alive = false;
        if (const auto owner = owner_.lock())
            std::erase(owner->live_, this);
    }

    void startUpdates() override { record_->started = true; }
    void stopUpdates() override { record_->started = false; }
    bool requestPermission() override
    {
        // Counted before the outcome is known, so a failing request shows up in the total too.
        ++record_->permissionRequests;
        const auto owner = owner_.lock();
        return owner && !owner->requestFails;
    }
    void setDesiredAccuracy(Accuracy accuracy) override { record_->accuracy = accuracy; }
    void setPausesAutomatically(bool pause) override { record_->pausing = pause; }

    const Record& record() const { return *record_; }

private:
    std::weak_ptr<ScriptedGeolocation> owner_;
    std::shared_ptr<Record> record_;
};

ScriptedGeolocation::ScriptedGeolocation() = default;

ScriptedGeolocation::~ScriptedGeolocation() = default;

int ScriptedGeolocation::permissionRequests() const
{
    int count = 0;
    for (const auto& record : records_)
        count += record->permissionRequests;
    return count;
}

// Counts sources that still exist, whether started or not.
int ScriptedGeolocation::liveSources() const { return int(live_.size()); }

// Each notice goes through a copy of the list: a listener may drop its source.
void ScriptedGeolocation::answer(PermissionStatus newStatus, bool notify)
{
    // Set even without a notice, so a test can change the status silently.
    status = newStatus;
    if (!notify)
        return;
    for (Source* source : std::vector<Source*>(live_))
        if (std::ranges::find(live_, source) != live_.end() && source->onPermissionStatus)
            source->onPermissionStatus(newStatus);
}

void ScriptedGeolocation::move(double latitude, double longitude)
{
    for (Source* source : std::vector<Source*>(live_))
        if (std::ranges::find(live_, source) != live_.end() && source->record().started && source->onUpdate)
            source->onUpdate(Position{latitude, longitude});
}

std::unique_ptr<PositionSource> ScriptedGeolocation::createSource()
{
    records_.push_back(std::make_shared<Record>());
    return std::make_unique<Source>(*this, records_.back());
}

ScriptedGeolocationScope::ScriptedGeolocationScope() : geolocation_(std::make_shared<ScriptedGeolocation>())
{
    Geolocation::setBackend(geolocation_);
}

ScriptedGeolocationScope::~ScriptedGeolocationScope() { Geolocation::setBackend({}); }
