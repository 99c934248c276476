/*
 * Measures a dialog body's column once at construction, then refills it for each content and wraps
 * it in a new scroller. The constructor takes out the sample children and reads W and A from the
 * area marker, and later layouts rely on both. setUp clears the previous items, passes a running y
 * through main text, inner object, fields and buttons, and hands the final y to buildScroller.
 * Once a scroller exists, the display's own y carries the scroll offset, so the window's top is
 * kept apart in windowTop_. updateScrollheight replaces only the scroller, and both paths end in
 * lockWhenItFits.
 */
#include "popForm/PopMenuContenDisplay.h"

#include "DevicePrefrence.h"
#include "Obj.h"
#include "ScrollVQ.h"
#include "TamriskLogger.h"
#include "UnicodeStatic.h"
#include "com/velqorapp/StringFunctions.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "platform/screens/Parts.h"
#include "popForm/PopButton.h"

namespace popForm {

using platform::display::Container;
using platform::display::DisplayObject;
using platform::display::Ref;
using platform::display::TextField;
using platform::events::Event;

PLATFORM_REGISTER_CLASS(popForm::PopMenuContenDisplay)

namespace {

// One value shared by all displays. It is read when a scroller is built, so a change leaves a
// dialog already laid out as it is until its next layout or rebuild.
double& appWideExtra()
{
    static double extra = 0;
    return extra;
}

} // namespace

void PopMenuContenDisplay::addMoreHeight(double moreHeight)
{
    // Replaces the earlier value rather than adding to it: calls with 100 and then 50 leave 50.
    appWideExtra() = moreHeight;
}

std::optional<PopMenuContenDisplay::Look> PopMenuContenDisplay::takeSample(Clip& owner, const QMetaObject& ofClass)
{
    for (const auto& child : owner.children()) {
        if (!child->metaObject()->inherits(&ofClass))
            continue;
        const auto* clip = qobject_cast<Clip*>(child.get());
        // The look is copied before the child is removed, and the loop is left straight after,
        // because the removal changes the list being walked.
        Look look{child->metaObject(), clip != nullptr ? clip->symbolName() : QString()};
        owner.removeChild(child.get());
        return look;
    }
    return std::nullopt;
}

void PopMenuContenDisplay::removeFromParent(DisplayObject* object)
{
    if (object != nullptr && object->parent() != nullptr)
        object->parent()->removeChild(object);
}

PopMenuContenDisplay::PopMenuContenDisplay()
{
    fieldLook_ = takeFieldSample();
    buttonLook_ = takeSample(*this, PopButton::staticMetaObject);
    TamriskLogger::log(QStringLiteral("buttonFieldType : ") +
                       platform::runtime::ClassRegistry::qualifiedName(buttonLook_ ? buttonLook_->meta
                                                                                   : &PopButton::staticMetaObject));
    areaMarker_ = &platform::screens::part<Container>(*this, QStringLiteral("maxArea_mc"));
    // Both sizes are read while the marker still has its designed scale. The marker is then
    // redrawn at scale 1 as a W by A rectangle centred on x = 0, which is why left edges here are
    // -W / 2.
    W = areaMarker_->width();
    A = areaMarker_->height();
    areaMarker_->setScaleX(1);
    areaMarker_->setScaleY(1);
    areaMarker_->removeChildren();
    areaMarker_->graphics().clear();
    areaMarker_->graphics().beginFill(0x000000);
    areaMarker_->graphics().drawRect(-W / 2, 0, W, A);
    areaMarker_->graphics().endFill();
    // Hidden, it still counts in the display's height.
    areaMarker_->setVisible(false);

    mainText_ = &platform::screens::part<TextField>(*this, QStringLiteral("main_txt"));
    mainLeastHeight_ = mainText_->height();
    if (!DevicePrefrence::isTablet()) {
        auto format = mainText_->engine().defaultFormat();
        format.character.size += ylist;
        mainText_->engine().setDefaultFormat(format);
    }
    mainText_->setText(QString(""));
    // Measured last, with the samples gone and the main text emptied, so neither counts in it.
    height0 = height();
}

PopMenuContenDisplay::~PopMenuContenDisplay() = default;

void PopMenuContenDisplay::localHeight(double H)
{
    localExtra_ = H;
}

void PopMenuContenDisplay::setY(double value)
{
    windowTop_ = value;
    // With a scroller, y is the window's top plus the scroll offset, so the scroller has to move
    // both together.
    if (scroller_)
        scroller_->setY(value);
    else
        DisplayObject::setY(value);
}

void PopMenuContenDisplay::setHeight(double h)
{
    fixedWindowHeight_ = h;
}

QRectF PopMenuContenDisplay::getRectArea() const
{
    return QRectF(-W / 2, 0, areaMarker_->width(), areaMarker_->height());
}

double PopMenuContenDisplay::contentWidth() const
{
    return areaMarker_->width();
}

double PopMenuContenDisplay::contentHeight() const
{
    return areaMarker_->height();
}

void PopMenuContenDisplay::setUp(std::shared_ptr<PopMenuContent> content,
                                 std::optional<bool> activateColorDeviderForFieldsBoolean)
{
    clear();
    content_ = std::move(content);
    if (!content_)
        return;
    // Y is the top of the next free place. A main text at y 10 and 50 high gives 60; an inner
    // object 100 high then moves it to 170 with a ylist of 10.
    double Y = layOutMainText(*content_);
    if (content_->displayObject) {
        inner_ = content_->displayObject;
        inner_->setX(0);
        inner_->setY(Y);
        addChild(inner_);
        Y += inner_->height() + ylist;
    }
    if (content_->fieldDatas)
        Y = layOutFields(*content_->fieldDatas, Y,
                         activateColorDeviderForFieldsBoolean.value_or(showPopBackGroundAsDefault));
    const double gapBeforeButtons = fields_.empty() ? 0 : ylist;
    double butY = layOutButtons(*content_, Y + gapBeforeButtons);
    // Depends on the entries, not on visible buttons: a list of only spacers or hidden entries
    // gets this room too.
    if (!content_->buttonList.empty())
        butY += afterButtons;
    buildScroller(*content_, butY);
}

void PopMenuContenDisplay::clear()
{
    // The scroller built on this display by the previous layout lets go.
    dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    graphics().clear();
    clearFields();
    removeFromParent(inner_.get());
    inner_.reset();
    for (const auto& button : slots_)
        removeFromParent(button.get());
    slots_.clear();
}

double PopMenuContenDisplay::layOutMainText(const PopMenuContent& content)
{
    const QString& text = content.mainTXT;
    if (!com::velqorapp::StringFunctions::isPersian(text))
        mainText_->setText(text);
    else if (content.justify)
        UnicodeStatic::htmlText(mainText_->engine(), text, false, true, true);
    else
        UnicodeStatic::fastUnicodeOnLines(mainText_->engine(), text, true);
    if (!content.displayObject && mainText_->height() < mainLeastHeight_)
        mainText_->setHeight(mainLeastHeight_);
    // An empty text takes no room even though its field may have been raised to the least height.
    // With the field at y 5 and a least height of 40, a text 25 high returns 45 and an empty one
    // returns 5.
    return text.isEmpty() ? mainText_->y() : mainText_->y() + mainText_->height();
}

void PopMenuContenDisplay::press(PopButton* button)
{
    PopMenuEvent answer(PopMenuEvent::POP_BUTTON_SELECTED, button->ID, fieldValues(), button->title, false,
                        button->buttonData);
    dispatchEvent(answer);
}

double PopMenuContenDisplay::windowHeight() const
{
    // A fixed height replaces the whole sum: A 400 with extras 50 and 30 gives 480, but a fixed
    // 300 gives 300.
    return fixedWindowHeight_.value_or(A + appWideExtra() + localExtra_);
}

double PopMenuContenDisplay::windowTop()
{
    // Before the first scroller nothing has moved the display from its place.
    if (!windowTop_)
        windowTop_ = y();
    return *windowTop_;
}

QRectF PopMenuContenDisplay::window(double height)
{
    // In the parent's coordinates, as it starts from x() and the window's top, while the scrolled
    // area is in the display's own.
    return QRectF(x() - W / 2, windowTop(), W, height);
}

void PopMenuContenDisplay::buildScroller(const PopMenuContent& content, double butY)
{
    areaMarker_->setScaleX(1);
    areaMarker_->setScaleY(1);
    const double windowH = windowHeight();
    const QRectF shownWindow = window(windowH);
    // The marker alone never makes the content taller than the window.
    areaMarker_->setHeight(A - 5);

    QRectF area(-W / 2, 0, W, butY);
    // Up to one ylist of overflow is tolerated. With a window of 400, a column of 410 keeps its
    // height, while one of 500 gets an area of 700.
    if (butY > windowH + ylist) {
        TamriskLogger::log("The menu had a scroller, so you are free to add extra area for scrolling.");
        area.setHeight(butY + windowH / 2);
    }
    // The whole area takes drags and counts in the display's height.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(-area.width() / 2, 0, area.width(), area.height());
    graphics().endFill();

    // Counted from the window's top, as the scroller's pose is.
    const double keptY = !content.resetScroll && hadScroller_ ? y() - windowTop() : 0;
    scroller_ = new ScrollVQ(this, shownWindow, area, false, false, content.resetScroll);
    hadScroller_ = true;
    if (!content.resetScroll) {
        scroller_->setPose(ScrollVQ::keep, keptY);
        scroller_->stopFloat();
    }
    lockWhenItFits(windowH, height());
}

void PopMenuContenDisplay::lockWhenItFits(double windowH, double height)
{
    // Stored before the early return, so laidOutHeight() is current whether or not the content
    // scrolls.
    laidOutHeight_ = height;
    if (height > windowH + ylist)
        return;
    scroller_->reset();
    scroller_->lock();
}

void PopMenuContenDisplay::updateScrollheight()
{
    const double windowH = areaMarker_->height() + appWideExtra() + localExtra_;
    const double height = this->height();
    TamriskLogger::log("window height : ", windowH, ", area height : ", height + ylist, ", marker height : ",
                       areaMarker_->height());
    // The items stay where they are, so the area comes from the measured height. It is not drawn,
    // so repeated calls do not make the display grow by ylist each time.
    const QRectF area(-W / 2, 0, W, height + ylist);
    // The new scroller tells the old one to let go as it sets up.
    scroller_ = new ScrollVQ(this, window(windowH), area, true);
    hadScroller_ = true;
    lockWhenItFits(windowH, height);
}

} // namespace popForm
