#pragma once

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/runtime/ClassRegistry.h"
#include "popForm/PopMenuContent.h"
#include "popForm/PopMenuEvent.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

#include "ScrollVQ.h"


namespace popForm {

class PopButton;
class PopFieldInterface;

// The body of a dialog: lays a PopMenuContent out in one column (main text,
// inner display object, fields, buttons with spacers and shared rows) inside
// its own scroller, reports pressed buttons with every field's value and taps
// on tappable fields, and lets Enter walk the text fields.
//
// The column's width W and the window's height A are those of the area
// marker "maxArea_mc". Sample children of the field and button classes give
// the looks of the fields and buttons it makes.
class PopMenuContenDisplay : public platform::display::Clip
{
    Q_OBJECT
public:
    // The gap between the column's items; on phones also the main text's growth in size.
    static inline double ylist = 10;
    // The height of a spacer entry ("").
    static inline double contolBtnY = 20;
    // Whether fields get striped bands when the layout is not told.
    static inline bool showPopBackGroundAsDefault = false;
    // Added to every dialog's window height.
    static void addMoreHeight(double moreHeight);

    // The room after the last button (fixed, not contolBtnY).
    static constexpr double afterButtons = 20;

    Q_INVOKABLE PopMenuContenDisplay();
    ~PopMenuContenDisplay() override;

    // The display's height before any content.
    double height0 = 0;

    // This display's extra window height, for the next layout.
    virtual void localHeight(double H);
    // The window's top: moves the scroller (window, content and areas) or the display.
    virtual void setY(double value);
    // A fixed window height for later layouts; the display's own height stays.
    void setHeight(double h) override;
    virtual QRectF getRectArea() const;
    virtual double contentWidth() const;
    virtual double contentHeight() const;
    // Refills the shown fields from the descriptions, matched by tag.
    virtual void update(const PopMenuFields& content);
    // Lays the content out; none only clears. The bands default to showPopBackGroundAsDefault.
    virtual void setUp(std::shared_ptr<PopMenuContent> content = nullptr,
                       std::optional<bool> activateColorDeviderForFieldsBoolean = std::nullopt);
    // Rebuilds the scroller for a changed window height.
    virtual void updateScrollheight();
    virtual std::vector<platform::display::Ref<PopFieldInterface>> getFields() const;
    // The value of the first shown field of that title; invalid when none.
    virtual QVariant getFieldValue(const QString& fieldTitle) const;

    // The display's height as its last layout or scroller rebuild measured
    // it: the dialog reads it right after, and a pick list's every walk over
    // its thousand buttons costs.
    double laidOutHeight() const { return laidOutHeight_; }

    ScrollVQ* scroller() const { return scroller_; }
    // One slot per button entry of the shown content: the button, or none.
    const std::vector<platform::display::Ref<PopButton>>& buttonSlots() const { return slots_; }
    platform::display::TextField* mainText() const { return mainText_; }

private:
    // What a sample child gives: the class and the symbol of its look.
    struct Look {
        const QMetaObject* meta;
        QString symbol;
    };
    static std::optional<Look> takeSample(Clip& owner, const QMetaObject& ofClass);
    template <class T>
    static platform::display::Ref<T> makeOfLook(const std::optional<Look>& look);

    static void removeFromParent(platform::display::DisplayObject* object);
    void clear();
    // The fields' part of the layout.
    std::optional<Look> takeFieldSample();
    void clearFields();
    double layOutMainText(const PopMenuContent& content);
    double layOutFields(const PopMenuFields& fields, double Y, bool bands);
    static double heightOf(const PopFieldInterface& field);
    platform::display::Ref<PopFieldInterface> makeField(const PopMenuFields& fields, std::size_t i);
    platform::display::Ref<PopFieldInterface> makeTextField(const PopMenuFields& fields, std::size_t i);
    void onEnter(platform::display::TextField* field);
    double layOutButtons(const PopMenuContent& content, double butY);
    // Gives the button's height once it is set up.
    platform::display::Ref<PopButton> placeButton(const PopMenuContent& content, std::size_t i, double butY,
                                                  double& height);
    void press(PopButton* button);
    QVariantMap fieldValues() const;
    double windowHeight() const;
    double windowTop();
    QRectF window(double height);
    void buildScroller(const PopMenuContent& content, double butY);
    // Keeps the display's measured height and locks the scroller when it fits.
    void lockWhenItFits(double windowH, double height);

    // The row of single-line buttons being filled.
    struct Row {
        bool open = false;
        std::size_t first = 0;
    };
    void applyRowRule(const PopButtonEntry& entry, std::size_t i, unsigned lastFrame, Row& row, double& butY);
    bool lineUp(std::size_t first, std::size_t i, double& butY);

    std::optional<Look> fieldLook_;
    std::optional<Look> buttonLook_;
    std::optional<double> freshButtonHeight_;
    QPointer<platform::display::TextField> mainText_;
    QPointer<platform::display::Container> areaMarker_;
    double W = 0;
    double A = 0;
    double mainLeastHeight_ = 0;
    std::shared_ptr<PopMenuContent> content_;
    std::vector<platform::display::Ref<PopFieldInterface>> fields_;
    std::vector<platform::display::Ref<PopButton>> slots_;
    platform::display::Ref<platform::display::DisplayObject> inner_;
    QPointer<ScrollVQ> scroller_;
    bool hadScroller_ = false;
    // The display's y where its layout placed it, taken at the first layout
    // (the layout places a part after its constructor has run); set by setY.
    std::optional<double> windowTop_;
    double localExtra_ = 0;
    double laidOutHeight_ = 0;
    std::optional<double> fixedWindowHeight_;
};

template <class T>
platform::display::Ref<T> PopMenuContenDisplay::makeOfLook(const std::optional<Look>& look)
{
    if (!look)
        return platform::display::make<T>();
    const std::shared_ptr<QObject> made = platform::runtime::ClassRegistry::newInstance(look->meta, look->symbol);
    T* typed = qobject_cast<T*>(made.get());
    if (typed == nullptr)
        throw QString("The sample of a dialog's %1 cannot be made again").arg(T::staticMetaObject.className());
    return platform::display::Ref<T>(made, typed);
}

} // namespace popForm
