/*
 * Puts the description of the contents and the user's tick into the order, with the next step
 * behind a gate on both fields. A change writes the order first and then runs checkGate, and
 * checkContents tests the text before going on.
 */
#include "post/ui/pages/SubmitRequest3.h"

#include "Obj.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopField.h"
#include "post/ui/pages/ChekButton.h"

namespace post::ui::pages {

using platform::events::Callback;
using platform::screens::part;
using popForm::PopField;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitRequest3)

SubmitRequest3::SubmitRequest3()
    : SubmitRequestPage(QStringLiteral("submitrequest5")),
      Description_mc(&part<PopField>(*this, "Description_mc")),
      Prohibited(&part<ChekButton>(*this, "Prohibited"))
{
    Obj::setButton(&part<platform::display::DisplayObject>(*this, "impermissible_mc"),
                   [] { showText(QStringLiteral("impermissible")); });
    Description_mc->setUp(contentsCaption, order().Description, QStringLiteral("default"), false, true, true,
                          contentsLines);
    onChange(*Description_mc, [this] {
        order().Description = Description_mc->text();
        checkGate();
    });
    setUpGate({QStringLiteral("Description"), QStringLiteral("Prohibited")},
              Callback::bind(this, &SubmitRequest3::checkContents));
    // Non-blank text in the order shows the box ticked when the page opens again.
    Prohibited->setup(!order().Prohibited.trimmed().isEmpty(), Callback::bind(this, &SubmitRequest3::ticked));
    checkGate();
}

void SubmitRequest3::ticked()
{
    // Unticking stores "" and not "false", which the constructor's test for non-blank text would
    // read as ticked.
    order().Prohibited = Prohibited->status ? QStringLiteral("true") : QString("");
    checkGate();
}

void SubmitRequest3::checkContents()
{
    if (contentsAccepted(Description_mc->text(), tooShort))
        goNext();
}

} // namespace post::ui::pages
