/*
 * Provides the fixture that the counter booking tests share: a fixed starting time, builders for
 * branches, opening hours and taken slots, and ways into the day page and the general dialog. A
 * test builds a branch with branchOpen(), hands it to openDay() together with the server's taken
 * list, and then finds slots by their start with slotAt(). Dates are made as local times in the
 * fixture's zone, so a slot, a served row and a request body can be compared for the same moment.
 */
#pragma once

#include "post/ui/pages/OfficeListsTesting.h"

#include "PopMenu1.h"
#include "ZoneScope.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "com/velqorapp/JSONParser.h"
#include "platform/display/Clip.h"
#include "post/ui/pages/signTurn/SignTimeMinutes.h"
#include "post/ui/pages/signTurn/SignTurnTime.h"
#include "post/ui/pages/signTurn/TimeItem.h"
#include "post/webservice/type/OrderPostAddressRespondResultModel.h"

#include <QJsonArray>

// Counter booking in the whole application on the stand-in, signed in, in
// Tehran's zone, on Monday 28 December 2026 (1405/10/07) at 07:00.
class CounterBookingTest : public OfficeListsTest {
protected:
    // Answers are set under the Path names and requests are looked up under the Wire names. The
    // two differ in the second slash after /reserve.
    static inline const QString takenPath = QStringLiteral("/reserve/api/mainapi/PostOfficeReserveList");
    static inline const QByteArray takenWire = "/reserve//api/mainapi/PostOfficeReserveList";
    static inline const QString bookPath = QStringLiteral("/reserve/api/mainapi/ReservePost");
    static inline const QByteArray bookWire = "/reserve//api/mainapi/ReservePost";
    static inline const QString turnsPath = QStringLiteral("/reserve/api/mainapi/UserReserveList");
    static inline const QByteArray turnsWire = "/reserve//api/mainapi/UserReserveList";
    // One more than 2 to the power of 53. A double would round it to 9007199254740992, so an id
    // that passes through floating point on its way shows up as a mismatch.
    static constexpr qint64 branchNumber = 9007199254740993;

    // The zone member is initialised before this body runs, so at() already counts in Tehran's
    // time.
    CounterBookingTest() { clock().setEpochStart(at(QDate(2026, 12, 28), 7, 0).toMSecsSinceEpoch()); }

    static QDateTime at(const QDate& day, int hours, int minutes)
    {
        return QDateTime(day, QTime(hours, minutes));
    }
    static QDateTime today(int hours, int minutes) { return at(QDate(2026, 12, 28), hours, minutes); }
    // As the server writes a date.
    static QString wireDate(const QDateTime& date) { return date.toOffsetFromUtc(12600).toString(Qt::ISODate); }

    static QJsonObject hours(const QString& day, const QString& start, const QString& end, double waiting)
    {
        return QJsonObject{{"Day", day}, {"Start", start}, {"End", end}, {"Waiting", waiting}};
    }
    // A branch open on Mondays (today) as given, and on the other days but Friday 08:00 to 09:00 by 30.
    static post::webservice::type::OrderPostAddressRespondResultModel
    branchOpen(const QString& start, const QString& end, double waiting, QJsonArray days = {})
    {
        days.prepend(hours("Monday", start, end, waiting));
        // The days handed in stand before these defaults. A test that passes its own Tuesday
        // therefore gets two Tuesday entries, its own first.
        for (const char* day : {"Saturday", "Sunday", "Tuesday", "Wednesday", "Thursday"})
            days.append(hours(QString::fromLatin1(day), "08:00:00", "09:00:00", 30));
        QJsonObject row = branch(1, 35.7, 51.4, days);
        post::webservice::type::OrderPostAddressRespondResultModel model;
        com::velqorapp::JSONParser::parse(QString::fromUtf8(QJsonDocument(row).toJson()), model);
        // Set on the model after the parse, so the exact number does not depend on how the JSON
        // was read.
        model.Id = branchNumber;
        return model;
    }

    static QByteArray taken(const QList<std::pair<QDateTime, bool>>& takenRows)
    {
        QJsonArray rows;
        // wireDate() writes the start at an offset of 12600 seconds, which is 3:30 hours: 09:05
        // today becomes 2026-12-28T09:05:00+03:30.
        for (const auto& [start, mine] : takenRows)
            rows.append(QJsonObject{{"ReservedDate", wireDate(start)}, {"IsItYou", mine}, {"OrderPostAddressId", 1}});
        return answer(rows);
    }

    // Opens the day page with the branch, as the branch list does, the
    // server answering the taken slots so (none: as it answers now).
    void openDay(const post::webservice::type::OrderPostAddressRespondResultModel& branch,
                 const std::optional<QByteArray>& takenAnswer = taken({}))
    {
        if (takenAnswer)
            serve(takenPath, *takenAnswer, -1);
        contents::LinkData day;
        day.id = QStringLiteral("registerTurnPage");
        day.level = -1;
        day.dynamicData = QVariant::fromValue(branch);
        appManager::App::changePageByLink(day);
        settle();
    }
    post::ui::pages::signTurn::SignTurnTime* dayPage() const
    {
        return page<post::ui::pages::signTurn::SignTurnTime>();
    }
    std::vector<post::ui::pages::signTurn::TimeItem*> hourRows() const
    {
        return rowsOf<post::ui::pages::signTurn::TimeItem>(dayPage());
    }
    // The slot buttons of every row, row after row, each row's from its right end.
    std::vector<post::ui::pages::signTurn::SignTimeMinutes*> allSlots() const
    {
        std::vector<post::ui::pages::signTurn::SignTimeMinutes*> all;
        for (auto* row : hourRows())
            for (auto* slot : row->slotButtons())
                all.push_back(slot);
        return all;
    }
    // Null when no shown slot begins at exactly that moment. The search is made anew on each call,
    // so a result is not carried over to the rows of another day.
    post::ui::pages::signTurn::SignTimeMinutes* slotAt(const QDateTime& start) const
    {
        for (auto* slot : allSlots())
            if (slot->myDate == start)
                return slot;
        return nullptr;
    }
    static int frameOf(const post::ui::pages::signTurn::SignTimeMinutes* slot)
    {
        return qobject_cast<platform::display::Clip*>(slot->getChildByName("back_mc"))->currentFrame();
    }
    std::vector<QJsonObject> bodies(const QByteArray& wire)
    {
        std::vector<QJsonObject> found;
        for (const StandIn::Request& request : requestsTo(wire))
            found.push_back(bodyOf(request));
        return found;
    }
    bool reached(const QByteArray& wire, std::size_t count)
    {
        // At least, not exactly: a further request in the meantime does not fail the wait. Tests
        // that allow no extra request compare the size themselves after settling.
        return waitFor([&] { return std::size_t(requestsTo(wire).size()) >= count; });
    }

    // The framework's general dialog, where the slots ask and answer.
    static QString generalText()
    {
        return PopMenu1::isOpen() && PopMenu1::instance->shownContent() ? PopMenu1::instance->shownContent()->mainTXT
                                                                         : QString();
    }
    void closeGeneral()
    {
        PopMenu1::closeInstance();
        settle(10);
    }
    void pressGeneral(const QString& caption)
    {
        const auto& entries = PopMenu1::instance->shownContent()->buttonList;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].title() == caption) {
                // Entries and button slots share their index. The method returns soon after
                // select(), as the choice can replace the dialog that entries refers to.
                PopMenu1::instance->myContent->buttonSlots()[i]->select();
                settle(4);
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }

    ZoneScope zone{"Asia/Tehran"};
};
