/*
 * Declares an information page that looks up its three text elements on construction and fills
 * them from one server call.
 */
#pragma once

#include "post/ui/pages/InfoPage.h"

#include <QPointer>

namespace appManager::displayContentElemets {
class TextParag;
class TitleText;
}
namespace post::webservice::service {
class Contact;
}

namespace post::ui::pages {

// The operator's address and its two telephone lines.
class ContactUs : public InfoPage
{
    Q_OBJECT
public:
    Q_INVOKABLE ContactUs();

    void setUp(const contents::PageData& pageData) override;

    // The accessors read QPointers, so they return null once the element has been destroyed.
    appManager::displayContentElemets::TextParag* address() const { return address_mc; }
    appManager::displayContentElemets::TitleText* call1() const { return call1_mc; }
    appManager::displayContentElemets::TitleText* call2() const { return call2_mc; }

protected:
    // Reads contact without a null test, so it may run only after setUp() has created the call.
    void answered() override;

private:
    QPointer<appManager::displayContentElemets::TextParag> address_mc;
    QPointer<appManager::displayContentElemets::TitleText> call1_mc;
    QPointer<appManager::displayContentElemets::TitleText> call2_mc;
    // Null until setUp(), which assigns a new call each time it runs.
    post::webservice::service::Contact* contact = nullptr;
};

} // namespace post::ui::pages
