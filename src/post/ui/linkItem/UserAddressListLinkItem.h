#pragma once

#include "appManager/displayContentElemets/TextParag.h"
#include "appManager/displayContentElemets/TitleText.h"
#include "contents/displayPages/LinkItem.h"
#include "platform/runtime/LaterOwned.h"
#include "post/ui/pages/PreLoader.h"
#include "post/webservice/type/UserAddressListRespondResultModel.h"

#include <QPointer>

#include <optional>

namespace post::webservice::service {
class RemoveUserAddress;
}

namespace post::ui::linkItem {

// A saved address in the address book: its text, province, city and postal
// code, with a button that opens it for editing and one that deletes it
// after a question. A tap on the row itself does nothing.
class UserAddressListLinkItem : public contents::displayPages::LinkItem
{
    Q_OBJECT
public:
    using Address = post::webservice::type::UserAddressListRespondResultModel;

    static inline const QString listPageId = QStringLiteral("useraddresslistUi");
    static inline const QString editPageId = QStringLiteral("editAddress");
    static constexpr qint64 retryDelay = 20000;

    Q_INVOKABLE UserAddressListLinkItem();
    ~UserAddressListLinkItem() override;

    void setUp(const contents::LinkData& linkData) override;
    void imSelected(Event* event = nullptr) override;

    const std::optional<Address>& address() const { return address_; }
    platform::display::DisplayObject* deleteButton() const { return delete_mc; }
    platform::display::DisplayObject* editButton() const { return edit_mc; }
    pages::PreLoader* preLoader() const { return preLoader_; }

private:
    void edit();
    void askToDelete();
    void remove();
    void removed();
    void removeFailed();
    void retry();
    void dropCall();

    QPointer<appManager::displayContentElemets::TextParag> Address_mc;
    QPointer<appManager::displayContentElemets::TitleText> State_mc;
    QPointer<appManager::displayContentElemets::TitleText> Town_mc;
    QPointer<appManager::displayContentElemets::TitleText> PostalCode_mc;
    QPointer<platform::display::Clip> delete_mc;
    QPointer<platform::display::Clip> edit_mc;
    QPointer<pages::PreLoader> preLoader_;

    std::optional<Address> address_;
    platform::runtime::LaterOwned<post::webservice::service::RemoveUserAddress> call;
};

} // namespace post::ui::linkItem
