/*
 * Guards the way to a wizard page's next step by looking up required fields by name in the order
 * record. The static calls forward to the button held in ME, and do nothing or answer false when
 * there is none. setup() stores the record, the field names and the optional tap function;
 * cheker() then tests the fields and sets frame and touch state together. An open gate leads on
 * either by itself or by a tap, and a tap function takes the place of the direct page change.
 */
#include "post/ui/pages/SubmitReauestBttonLevels.h"

#include "Obj.h"
#include "TamriskLogger.h"
#include "appManager/AppEventContent.h"
#include "contents/LinkData.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "stageManager/StageManager.h"

#include <QMetaProperty>

namespace post::ui::pages {

using platform::display::Clip;
using platform::events::Callback;
using Order = post::core::SubmitRequestManager::Order;

PLATFORM_REGISTER_CLASS(post::ui::pages::SubmitReauestBttonLevels)

namespace {

// The record's member of that name; nothing when the record has none.
QVariant memberOf(const Order* record, const QString& name)
{
    if (record == nullptr)
        return {};
    // Names are matched exactly against the record's declared properties. A misspelt name gives an
    // invalid value, which isUnset() counts as unset, so the gate would stay closed.
    const int index = Order::staticMetaObject.indexOfProperty(name.toUtf8().constData());
    return index < 0 ? QVariant() : Order::staticMetaObject.property(index).readOnGadget(record);
}

} // namespace

SubmitReauestBttonLevels::SubmitReauestBttonLevels()
    : title_mc(&platform::screens::part<Clip>(*this, "title_mc"))
{
    stop();
    title_mc->stop();
    Obj::setButton(this, Callback::bind(this, &SubmitReauestBttonLevels::tapped));
    // A later button replaces an earlier one here. ME is a guarded pointer, so it turns null when
    // its button is destroyed.
    ME = this;
}

SubmitReauestBttonLevels::~SubmitReauestBttonLevels() = default;

void SubmitReauestBttonLevels::setup(const Record& ObjectValue_p, const QStringList& ValueName_p, bool outoNext_p,
                                     const Callback& chekNextFun)
{
    if (ME == nullptr)
        return;
    ME->_objectValue = ObjectValue_p;
    ME->_valueName = ValueName_p;
    ME->_outoNext = outoNext_p;
    ME->_chekNextFun = chekNextFun;
    // The instance name serves twice: as the caption's frame label and as the id of the page to
    // open. A missing label is only logged, and the button still works.
    if (!ME->title_mc->gotoAndStop(ME->name()))
        TamriskLogger::log("The next-step button has no caption for the page " + ME->name());
    // The shift is relative to the present position, so each further setup() of the same button
    // moves it down again.
    ME->setY(ME->y() + stageManager::StageManager::stageDelta().height());
}

bool SubmitReauestBttonLevels::cheker()
{
    return ME != nullptr && ME->check();
}

void SubmitReauestBttonLevels::disableCheck()
{
    if (ME != nullptr)
        ME->close();
}

bool SubmitReauestBttonLevels::check()
{
    // The gate is opened first and closed again at the first unset field; an empty field list
    // therefore leaves it open.
    gotoAndStop(openFrame);
    setTouchEnabled(true);
    setTouchChildren(true);
    for (const QString& field : _valueName) {
        if (isUnset(memberOf(_objectValue.get(), field))) {
            close();
            return false;
        }
    }
    // With automatic advance, each successful check changes the page, not only the first one.
    if (_outoNext)
        gotoLevel(name());
    return true;
}

void SubmitReauestBttonLevels::close()
{
    gotoAndStop(closedFrame);
    setTouchEnabled(false);
    setTouchChildren(false);
}

bool SubmitReauestBttonLevels::isUnset(const QVariant& value)
{
    // Absent members end here, before the switch on the type. A ParcelType of 0 is unset through
    // the number case, while types without a case of their own count as set.
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString().isEmpty();
    case QMetaType::Bool: return !value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        // A number not yet given (not a number) is unlike both null and "".
        return value.toDouble() == 0;
    default: return false;
    }
}

void SubmitReauestBttonLevels::tapped()
{
    // The function gets the tap alone, so it has to start the page change itself once it is
    // content.
    if (_chekNextFun) {
        _chekNextFun();
        return;
    }
    gotoLevel(name());
}

void SubmitReauestBttonLevels::gotoLevel(const QString& id_p)
{
    contents::LinkData link;
    link.id = id_p;
    link.level = -1;
    dispatchEvent(appManager::AppEventContent(link));
}

} // namespace post::ui::pages
