#pragma once

#include "animation/Anim_Frame_Controller.h"
#include "platform/events/Callback.h"
#include "platform/events/FocusEvent.h"
#include "platform/runtime/Clock.h"
#include "popForm/PopFieldInterface.h"

#include <QStringList>

#include <limits>
#include <memory>

class FarsiInputCorrection;

namespace appManager::displayContentElemets {
class TextParag;
}

namespace popForm {

// The labelled text input of every form: a label, a background, the text
// field "txt_txt" and optional submit, show-password, +, -, clear and
// required parts. Read-only fields show their text shaped (one line as a
// snapshot, several Persian lines as a paragraph); radio fields step through
// their options on each tap.
//
// Events on the field: RENDER at every change of its text, CHANGE once when
// editing ends (and after each radio step). The edit callback runs 100 ms
// after the last RENDER.
class PopField : public PopFieldInterface
{
    Q_OBJECT
public:
    static inline const QString RENDER = QStringLiteral("render");
    // The text field's own notice that editing ended.
    static inline const QString TEXT_CLOSED = platform::events::FocusEvent::FOCUS_OUT;
    static constexpr qint64 editCallbackDelayMs = 100;
    // Put on the text field's border at every setUp.
    static inline quint32 borderColor = 0xD92C5C;

    Q_INVOKABLE PopField();
    ~PopField() override;

    PopField& setUp(const QString& tagName, const QString& defaultText, const QString& KeyBordType = QStringLiteral("default"),
                    bool isPass = false, bool editable = true, bool isAraic = true, unsigned numLines = 1,
                    unsigned color = 1, unsigned frame = 1, unsigned maxChar = 0,
                    const QStringList& otherOptions = {}, bool deleteDefautlText = false,
                    bool activateRadioSwitcher = false, const QString& returnKey = QStringLiteral("default"),
                    const platform::events::Callback& onTypedFunction = nullptr, bool justShowNativeText = false,
                    bool multiLineTag = false, bool justify = true, bool selectAllCharchter = false);

    // The lowest number the field accepts when editing ends; NaN: none.
    double min = std::numeric_limits<double>::quiet_NaN();
    // The field holds a phone number, answered in its international form.
    bool phoneControl = false;

    // An editable field's text as typed; a read-only field's stored text;
    // null before setUp.
    QString text() const;
    // Never dispatches CHANGE.
    void setText(const QString& value);
    void setTextWithoutChangeEvent(const QString& value);
    QVariant data() override;
    void update(const QVariant& data) override;
    QString title() const override { return myTitle; }

    platform::display::TextField* textField() const { return txt; }
    platform::display::Clip* backgorund() const { return background; }
    // Whether the field's parts take touches: false in radio mode.
    bool enabled() const { return touchChildren(); }
    void setEnabled(bool on);
    void changeColor(unsigned colorFrame);
    void colorChange(unsigned colorFrame) { changeColor(colorFrame); }
    PopField& required();
    // The display copy shows the text as an amount, thousands apart.
    PopField& isCurrentcy();
    // Replaces the done callback until the next setUp.
    PopField& onEnterPressed(const platform::events::Callback& func);
    void setTagText(const QString& value);
    PopField& onEdited(const platform::events::Callback& func);
    bool isPassword() const;
    void setBackgroundVisible(bool on);
    FarsiInputCorrection* inputOverlay() const { return overlay.get(); }
    // Opens the native text view on an enabled, editable field outside radio mode.
    void activateKeyBoard();
    // Steps to the next radio option; false when it had to start over.
    bool switchRadioButton();
    // The tallest bottom of the label, the text field and the background.
    double height() const;

private:
    void findParts();
    void prepareParts(const QString& tagName, bool isPass);
    void prepareTextField(unsigned maxChar, bool isPass);
    void putTag(const QString& value);
    void setUpLabelAnimation(const QString& defaultText);
    void fitLines(unsigned lines);
    void growBackground(double by);
    void setUpReadOnly(unsigned lines);
    void layOutParagraph();
    void putReadOnlyText();
    void setUpRadio(bool on);
    void writeAndRender(const QString& value);
    void wireButtons();

    void onTextChanged(platform::events::Event* event);
    void onTextClosed();
    void runEditFunction();
    void onTap(platform::events::Event* event);
    void onStep(platform::events::Event* event, int by);
    void onClear(platform::events::Event* event);
    void onSubmit(platform::events::Event* event);
    void onStopChange(platform::events::Event* event);
    void onShowPassPressed();
    void onShowPassReleased();
    void followLabel(bool open);

    QString myTitle;
    QString storedText;
    bool wasSetUp = false;
    bool editable = true;
    bool isArabic = true;
    unsigned numLines = 1;
    bool radioMode = false;
    QStringList radioOptions;
    bool multiLineTag = false;
    bool justify = true;
    bool enabled_ = true;
    bool stopChange = false;
    QString layoutSample;
    platform::events::Callback doneFunction;
    platform::events::Callback editFunction;
    platform::runtime::Clock::TimerId editTimer = 0;

    QPointer<platform::display::TextField> txt;
    QPointer<platform::display::Clip> background;
    platform::display::Ref<platform::display::Clip> standInBackground;
    QPointer<platform::display::Clip> tagClip;
    QPointer<platform::display::TextField> tagField;
    QPointer<platform::display::Clip> submit;
    QPointer<platform::display::Clip> showPass;
    QPointer<platform::display::Clip> increase;
    QPointer<platform::display::Clip> decrease;
    QPointer<platform::display::Clip> clear;
    QPointer<platform::display::Clip> requiredMark;
    platform::display::Ref<platform::display::Clip> readOnlyBox;
    platform::display::Ref<appManager::displayContentElemets::TextParag> paragraph;
    std::unique_ptr<animation::Anim_Frame_Controller> labelAnimation;
    std::shared_ptr<FarsiInputCorrection> overlay;
    QPointer<platform::display::Stage> pressStage;
};

} // namespace popForm
