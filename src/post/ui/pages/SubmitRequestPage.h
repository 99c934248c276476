#pragma once

#include "appManager/DisplayPageInterface.h"
#include "platform/events/Callback.h"
#include "post/core/SubmitRequestManager.h"
#include "post/ui/pages/SubmitReauestBttonLevels.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace tabMenu {
class TabMenuEvent;
}

namespace popForm {
class PopField;
}

namespace post::ui::pages {

class SubmitRequestImage;

// What the order wizard's pages share: the order, the next-step button, the
// option tabs they listen to while shown, the contents rule and the dialogs
// of a long text.
class SubmitRequestPage : public post::core::SubmitRequestManager, public appManager::DisplayPageInterface
{
    Q_OBJECT
public:
    ~SubmitRequestPage() override;

    // The pages do their work when built.
    void setUp(const contents::PageData& pageData) override;

    SubmitReauestBttonLevels* gate() const { return gate_; }

    // The parcel type as an envelope (1) or a parcel (2), whatever the
    // service made of it (3 and 4 are the registered-service forms).
    static int baseParcelType(int parcelType);
    // The registered service (2) turns 1 into 3 and 2 into 4; any other
    // service turns them back, so an order never keeps a form of a service
    // it no longer has.
    static void applyServiceToParcelType(Order& order);
    // The weight field as grams; NaN when the text is not a number (an
    // empty field reads as 0). Persian and Arabic digits count as digits.
    static double readNumber(const QString& text);

protected:
    // Finds the next-step button named by the next page id.
    explicit SubmitRequestPage(const QString& nextPage);

    // The order's fields the gate requires, in order, and the rules of a tap.
    void setUpGate(const QStringList& required, const platform::events::Callback& check = {});

    Order& order() const { return *DataSubmitRequest; }
    // Evaluates the gate.
    bool checkGate() const;
    // Hears the selections of the tabs' group until the page leaves the display.
    void listenToTabs(const QString& group);
    virtual void tabSelected(tabMenu::TabMenuEvent* event);
    // Sends a selection of the group as if a tab had been tapped.
    static void select(const QString& group, const QString& name, const QString& sender = QString());
    // The number after the letter of a tab's name; 0 when there is none.
    static int valueOf(const QString& tabName);

    // The declared contents rule, with the spelling of its second message;
    // false (the message shown) when the text is blank or too short.
    static bool contentsAccepted(const QString& text, const QString& tooShort);
    // A long text of the language file, with one back button.
    static void showText(const QString& key);
    // The text of the language file for the key.
    static QString text(const QString& key);
    // Calls the function on every change of the field's text.
    static void onChange(popForm::PopField& field, const platform::events::Callback& changed);
    void goNext();

    // The bytes of the order's photo file; none without a file or when it is gone.
    static std::optional<QByteArray> keptPhoto();
    // Shows the bytes in the photo widget, whole. A picture chosen in it
    // goes into a new temporary file, the order's photo file from then on;
    // a removal deletes the file and keeps the reference.
    static void setUpPhoto(SubmitRequestImage& widget, const std::optional<QByteArray>& bytes);

private:
    void stopTabs();
    static void keepPhoto(const SubmitRequestImage& widget);
    static void dropPhoto();

    QPointer<SubmitReauestBttonLevels> gate_;
    QString group_;
};

} // namespace post::ui::pages
