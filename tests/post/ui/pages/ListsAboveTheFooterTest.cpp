// The list pages in the whole application, between the header and the
// footer: the page area runs on under the footer, and a list that reaches
// past the footer's top would keep its last row under it for good. The pages
// stand on the page frame's card: a row past the card's foot would run on
// over the background.
#include "post/ui/pages/OfficeListsTesting.h"

#include "appManager/PageManager.h"
#include "contents/Contents.h"
#include "contents/displayPages/LinkItem.h"
#include "popForm/PopField.h"
#include "stageManager/StageManager.h"
#include "post/ui/pages/Footer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace post::ui::pages {

namespace {

using contents::displayPages::DynamicLinks;
using contents::displayPages::LinkItem;
using platform::display::Container;

class ListsAboveTheFooterTest : public OfficeListsTest {
protected:
    // The stand-in's own answer to the path, its rows repeated (each with an
    // id of its own) until there are `count`.
    QByteArray manyRows(const QByteArray& path, int count)
    {
        QJsonObject envelope =
            QJsonDocument::fromJson(server.control("GET", path, {}, {}, standInToken.toUtf8())).object();
        const bool inTable = envelope.value("Result").isObject();
        const QJsonArray given = inTable ? envelope.value("Result").toObject().value("Table").toArray()
                                         : envelope.value("Result").toArray();
        QJsonArray rows;
        for (int i = 0; i < count && !given.isEmpty(); ++i) {
            QJsonObject row = given[i % given.size()].toObject();
            if (row.contains("Id"))
                row["Id"] = row.value("Id").toDouble() + i;
            rows.append(row);
        }
        envelope["Result"] = inTable ? QJsonValue(QJsonObject{{"Table", rows}}) : QJsonValue(rows);
        return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    }

    Container& shownPage() const
    {
        auto* shown = page<Container>();
        if (shown == nullptr)
            throw std::runtime_error("no page shows");
        return *shown;
    }
    // The page's list once it shows rows; none when it shows none.
    DynamicLinks* listWithRows()
    {
        DynamicLinks* list = Obj::findThisClass<DynamicLinks>(&shownPage(), true);
        if (!waitFor([&] { return list != nullptr && list->length() > 0; }))
            return nullptr;
        settle(10);
        return list;
    }
    // The look-up page opened, the code typed into its field and its send
    // button tapped, answered with many of the stand-in's rows.
    DynamicLinks* lookUp(const QString& path, const char* pageId, const char* field, const QString& code)
    {
        serve(path, manyRows(path.toLower().toLatin1(), 12), -1);
        open(QString::fromLatin1(pageId));
        qobject_cast<popForm::PopField*>(shownPage().getChildByName(QString::fromLatin1(field)))->setText(code);
        tapOn(*shownPage().getChildByName(QStringLiteral("sendRequest_mc")));
        return listWithRows();
    }

    static LinkItem* lastRow(const DynamicLinks& list)
    {
        for (auto* found : Obj::findAllClass(&LinkItem::staticMetaObject, &list)) {
            auto* row = static_cast<LinkItem*>(found);
            if (row->stage() != nullptr && row->visible() && int(row->getIndex()) == list.length() - 1)
                return row;
        }
        return nullptr;
    }
    // A finger drawn up over the list, again and again, until its last row
    // is built and moves no more.
    void dragToTheEnd(const DynamicLinks& list)
    {
        const QRectF area = list.getBounds(&stage());
        const QPointF from(area.center().x(), std::min(area.bottom(), footerTop()) - 20);
        const QPointF to(from.x(), std::max(area.top() + 20, from.y() - 400));
        double before = std::numeric_limits<double>::quiet_NaN();
        for (int turn = 0; turn < 60; ++turn) {
            drag(from, to);
            settle(40);
            const LinkItem* last = lastRow(list);
            if (last == nullptr)
                continue;
            const double now = last->getBounds(&stage()).bottom();
            if (std::abs(now - before) < 0.5)
                return;
            before = now;
        }
    }
    double cardFoot()
    {
        const auto* frame = Obj::findThisClass<appManager::PageManager>(root.get(), true);
        return Obj::get(QStringLiteral("card_mc"), frame)->getBounds(&stage()).bottom();
    }
    double footerTop() { return Obj::findThisClass<Footer>(root.get(), true)->getBounds(&stage()).top(); }
};

// Each page opened as its user opens it, with more rows than its list shows
// at once; the order list also with its last card opened, which is taller
// than the list.
TEST_F(ListsAboveTheFooterTest, ScrolledToItsEndAListShowsItsLastRowWholeAboveTheFooter)
{
    allowLocation(false);
    ASSERT_NE(Obj::findThisClass<Footer>(root.get(), true), nullptr);
    struct Case {
        const char* name;
        std::function<DynamicLinks*()> open;
        bool openTheLastRow = false;
    };
    const auto ordersPage = [&] {
        serve("/api/mainapi/UserRequest", manyRows("/api/mainapi/userrequest", 12), -1);
        open("userrequestUi");
        return listWithRows();
    };
    const std::vector<Case> cases{
        {"counter booking branches", [&] {
             serve(branchesPath, branchesAnswer(8), -1);
             open("signTurnPage", 1);
             return listWithRows();
         }},
        {"post offices", [&] {
             serve(officesPath, officesAnswer(8), -1);
             open("postLocations");
             return listWithRows();
         }},
        {"item tracking", [&] { return lookUp("/Api/MainApi/gettrack", "gettrack", "barCode_mc", "118500123456789012340001"); }},
        {"my orders", ordersPage},
        {"my orders, the last card opened", ordersPage, true},
        {"carriers' offers", [&] {
             serve("/api/mainapi/PorterageOrder", manyRows("/api/mainapi/porterageorder", 12), -1);
             contents::PageData record = contents::Contents::getPage("porterageOrderUi");
             record.content = "9001";
             contents::Contents::addSinglePageData(record);
             appManager::App::changePage("porterageOrderUi", -1, QVariant(), true);
             settle();
             return listWithRows();
         }},
        // A menu shows its rows as it opens, before the page stands in its place.
        {"tracking menu", [&] {
             contents::PageData record = contents::Contents::getPage("tracking");
             const QList<contents::LinkData> links = record.links1;
             for (int i = 0; i < 3; ++i)
                 record.links1 += links;
             contents::Contents::addSinglePageData(record);
             open("tracking");
             return listWithRows();
         }},
        {"my postal box", [&] { return lookUp("/Api/MainApi/GetBarcode_ssn", "myPostalCode", "code_mc", "0012345679"); }},
        {"driving licence",
         [&] { return lookUp("/Api/MainApi/get_licence", "getLicence", "NationalCode_mc", "0012345679"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open("home", 0);
        DynamicLinks* list = c.open();
        ASSERT_NE(list, nullptr) << "no rows show";
        ASSERT_GT(list->getBounds(&stage()).bottom(), footerTop()) << "the rows fit without scrolling";
        dragToTheEnd(*list);
        if (c.openTheLastRow) {
            ASSERT_NE(lastRow(*list), nullptr);
            tapOn(*lastRow(*list)->getChildByName(QStringLiteral("openLinkItem_mc")));
            settle(60);
            ASSERT_GT(lastRow(*list)->height(), list->height()) << "the card did not open";
            dragToTheEnd(*list);
        }
        const LinkItem* last = lastRow(*list);
        ASSERT_NE(last, nullptr) << "the last row was not built";
        const QRectF shown = last->getBounds(&stage());
        EXPECT_LE(shown.bottom(), footerTop() + 1);
        EXPECT_LE(shown.bottom(), cardFoot() + 1) << "the row runs past the card";
        // The opened card is taller than the list: its foot is what shows last.
        if (!c.openTheLastRow)
            EXPECT_GE(shown.top(), list->parent()->localToGlobal(QPointF(0, list->y())).y() - 1);
    }
}

// The card's lower corners lie under the footer on the tallest screens too
// (20:9), where the footer moves down and the page area up.
TEST_F(ListsAboveTheFooterTest, OnATallScreenTheCardStillRunsOnUnderTheFooter)
{
    struct Forget {
        ~Forget() { stageManager::StageManager::forgetRun(); }
    } forget;
    open("myPostalCode");
    stageManager::StageManager::setUp(&stage(), 768, 1707);
    ASSERT_GT(stageManager::StageManager::stageDelta().height(), 680);
    // Anchored as the application anchors them at start.
    stageManager::StageManager::add(QStringLiteral("pageManager_css"), 0, -1);
    stageManager::StageManager::add(QStringLiteral("footer2_css"), 0, 1);
    settle(10);
    ASSERT_GT(footerTop(), 1200) << "the footer did not move down";
    const double corner = 18;
    EXPECT_GE(cardFoot(), footerTop() + corner);
}

} // namespace

} // namespace post::ui::pages
