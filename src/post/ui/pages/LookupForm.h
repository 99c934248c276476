#pragma once

#include "appManager/DisplayPageInterface.h"
#include "contents/PageData.h"
#include "platform/events/Callback.h"
#include "post/core/Manager.h"
#include "platform/runtime/LaterOwned.h"
#include "post/webservice/service/BaseCaller.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <vector>

namespace contents::displayPages {
class DynamicLinks;
}
namespace popForm {
class PopField;
}

namespace post::ui::pages {

class PreLoader;

// A look-up form of the service desk: the user fills its fields, taps a send
// button, and the form lists the events of the answer. A form is a table:
// its fields, and per send button the request it loads with the fields'
// texts and how an answer of that request is read. Every button is allowed
// only while every field holds text. The answers of all buttons go to the
// one list; an error answer shows its message and leaves the list as it is,
// and any other answer replaces the rows (none: the list's no-rows part).
class LookupForm : public post::core::Manager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    using BaseCaller = post::webservice::service::BaseCaller;

    void setUp(const contents::PageData& pageData) override;

    // The table of a form.
    struct Field {
        QString part;
        QString tag;
        QString keyboard;
        unsigned maxChars = 0;
    };
    // What an answer asks of the form.
    struct Answer {
        bool isError = false;
        QString message;
        contents::PageData rows;
    };
    struct Request {
        QString button;
        std::function<platform::runtime::LaterOwned<BaseCaller>()> make;
        // With the fields' texts, in the table's order.
        std::function<void(BaseCaller&, const QStringList&)> load;
        std::function<Answer(BaseCaller&)> read;
    };
    enum class ListArea {
        // Wider and taller by what the stage has over the design.
        GrowsWithTheStage,
        // Down to the bottom of the page area.
        ReachesThePageBottom,
    };
    struct Design {
        std::vector<Field> fields;
        std::vector<Request> requests;
        ListArea listArea = ListArea::GrowsWithTheStage;
    };

    ~LookupForm() override;

    // A request of a caller class with data(), whose reply has showsError()
    // and ErrorTitle, and whose rows are its "Table"; made with the offline
    // cache off and no instant cached reply.
    template <class Caller>
    static Request request(const QString& button, std::function<void(Caller&, const QStringList&)> load)
    {
        return {button,
                [] {
                    if constexpr (std::is_constructible_v<Caller, bool, bool>)
                        return platform::runtime::LaterOwned<BaseCaller>(new Caller(false, false));
                    else
                        return platform::runtime::LaterOwned<BaseCaller>(new Caller());
                },
                [load](BaseCaller& caller, const QStringList& texts) { load(static_cast<Caller&>(caller), texts); },
                [](BaseCaller& caller) {
                    auto& reply = static_cast<Caller&>(caller).data();
                    return Answer{reply.showsError(), reply.ErrorTitle, caller.pageDataTable()};
                }};
    }

protected:
    explicit LookupForm(Design design);

private:
    struct Sender {
        Request request;
        QPointer<platform::display::InteractiveObject> button;
        platform::runtime::LaterOwned<BaseCaller> caller;
        platform::events::Callback onResult;
    };

    void onRender();
    void send(std::size_t index);
    void result(std::size_t index);
    void renew(Sender& sender);
    void drop(Sender& sender);
    void unload();
    bool allFilled() const;

    Design design;
    std::vector<QPointer<popForm::PopField>> fields;
    std::vector<Sender> senders;
    QPointer<contents::displayPages::DynamicLinks> list;
    QPointer<PreLoader> loader;
    bool listSized = false;
};

} // namespace post::ui::pages
