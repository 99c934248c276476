#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/runtime/Clock.h"
#include "post/core/Manager.h"

#include <QString>

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopField;
}
namespace post::webservice::service {
class BaseCaller;
}

namespace post::ui::pages {

class GetStateAndCityNameComponent;
class PreLoader;

// A list of post offices asked from the server a page at a time, near the
// device when its position is known, narrowed by a search text and by a
// province and city. The first page waits for the location step; a search,
// a filter change or an emptied search text starts again from the top.
// Subclasses name the operation and what its rows and messages say.
class OfficeListPage : public post::core::Manager, public appManager::DisplayPageInterface {
    Q_OBJECT
public:
    static constexpr int take = 20;
    static constexpr qint64 locationDelay = 1000;
    static inline const QString searchTag = QStringLiteral("جستجو:");

    void setUp(const contents::PageData& pageData) override;

    // The rows asked for so far.
    int skip = 0;

protected:
    OfficeListPage();

    // One request: the rows [Skip, Take) and the narrowing.
    struct Query {
        int Skip;
        int Take;
        double Lat;
        double Lon;
        QString Srch;
        QString state;
        QString city;
    };
    struct Reply {
        bool accepted;
        QString errorTitle;
    };

    // Made once, at set-up; the page keeps it for its life.
    virtual webservice::service::BaseCaller& makeCaller() = 0;
    virtual void send(const Query& query) = 0;
    virtual Reply reply() const = 0;
    // Shown when the location is allowed but no position is known.
    virtual QString noFixMessage() const = 0;
    // The position of the requests after the first, while one is known.
    virtual double laterLatitude() const;
    virtual double laterLongitude() const;

    contents::displayPages::DynamicLinks& list() const { return *list_; }

private:
    void chekPremission();
    void located();
    void load();
    void sendFrom(double Lat, double Lon);
    void result();
    void resetAndLoad();
    void searchRendered();
    void clearSearch();
    void followCaller(bool listening);
    void hubError(platform::events::Event* event);
    void unload();

    PreLoader* preLoader;
    contents::displayPages::DynamicLinks* list_;
    popForm::PopField* searchField;
    GetStateAndCityNameComponent* filter;
    webservice::service::BaseCaller* caller = nullptr;
    platform::runtime::Clock::TimerId locationTimer = 0;
    // No request goes before the location step, nor after the page has left.
    bool located_ = false;
    bool left_ = false;
};

} // namespace post::ui::pages
