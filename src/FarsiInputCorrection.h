#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/events/Callback.h"
#include "platform/native/TextInput.h"
#include "platform/runtime/Clock.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

// The input of every editable layout field. The layout's field stays the
// model (transparent, holding the value forms read); a display copy beside it
// shows the model's text shaped, a placeholder, a mask or an amount; while the
// user types, the platform's native text entry lies over the field and follows
// it, and on closing its text goes into the model normalised: ASCII digits,
// Arabic yeh and kaf. One overlay is open at a time.
//
// In native-only mode the native view shows a read-only text itself, always
// up, and gives way to a snapshot of itself while the field is hidden or
// covered, since native views draw above the display.
class FarsiInputCorrection : public QObject, public std::enable_shared_from_this<FarsiInputCorrection>
{
    Q_OBJECT
public:
    using TextField = platform::display::TextField;

    // Dispatched on a model field, opens its overlay.
    static inline const QString FOCUS_IN = QStringLiteral("FOCUS_ON");
    static inline const QString REMOVE_OLD_TEXT = QStringLiteral("REMOVE_OLD_TEXT");
    static inline const QString HIDE_OTHER_TEXTS = QStringLiteral("hideOtherTexts");

    // Overlays built afterwards do not follow their field every frame.
    static inline bool betterPerformanc = false;
    // Overlays constructed afterwards never shape their display copy.
    static inline bool preventConvertor = false;
    // A copy that does not shape still shapes a text with Persian letters.
    static inline bool detectArabic = false;
    // The system clipboard is emptied whenever a native view takes the focus.
    static inline bool clearClipBoardsBeforInsert = false;

    // The restriction of the number, phone and decimal keyboards.
    static const QString digitsOnly;

    // A new overlay on the field; an older one of the same field unloads
    // when this one is built. The overlay lives as long as its field or its
    // caller's handle, whichever is longer.
    static std::shared_ptr<FarsiInputCorrection>
    setUp(TextField* textField, const QString& softKeyFormat = QStringLiteral("default"), bool convertArabic = true,
          bool correctingArabicNumbers = true, bool clearAfterClicked = false, bool justShowNativeText = false,
          bool editableNative = true, bool controllStageChangesTo = true,
          const QString& ReturnLable = QStringLiteral("default"),
          const platform::events::Callback& onDoneFunction = nullptr,
          const std::optional<QString>& restrictCharacterRange = std::nullopt, bool selectAllCharchter = false);
    // Unloads the overlay of the field as if the field had left the stage.
    static void clear(TextField* textField);

    FarsiInputCorrection(TextField* textField, const QString& softKeyFormat, bool convertArabic = true,
                         bool correctingArabicNumbers = true, bool clearAfterClicked = false,
                         bool justShowNativeText = false, bool editableNative = true,
                         bool controllStageChangesTo = false, const QString& ReturnLable = QStringLiteral("default"),
                         const platform::events::Callback& onDoneFunction = nullptr,
                         const std::optional<QString>& restrictCharacterRange = std::nullopt,
                         bool selectAllCharchter = false);
    ~FarsiInputCorrection() override;

    FarsiInputCorrection* isCurrency();
    FarsiInputCorrection* onChanged(const platform::events::Callback& function);
    FarsiInputCorrection* onEnterPressed(const platform::events::Callback& function);
    void callDone();
    void activateKeyboard();
    void focuseOnStageText(platform::events::Event* event = nullptr);
    void closeKeyBoard(bool dispatchChangeEvent = true);
    void showPass();
    void hidePass();
    bool isActive() const { return editing; }
    void unLoad(platform::events::Event* event = nullptr);
    void reloadAgain(platform::events::Event* event);
    QString RemoveEnters(const QString& text) const { return text; }

    bool editing = false;

    // What the overlay is made of, for its users' tests.
    TextField* modelField() const { return textField_; }
    TextField* displayCopy() const { return displayCopy_.get(); }
    platform::native::TextInput* nativeView() const { return nativeView_.get(); }
    platform::display::Bitmap* snapshot() const { return snapshot_.get(); }
    bool isBuilt() const { return built_; }

protected:
    void changeTheStageText(platform::events::Event* event = nullptr);

private:
    // The one notifier of all overlays: "hideOtherTexts" closes the open one.
    static platform::events::EventDispatcher& hideAllTexts();
    void build();
    void readFormat();
    void makeDisplayCopy();
    void makeNativeView();
    void listenToNativeView();
    void render();
    void renderOnChange() { render(); }
    void openFromCopy() { focuseOnStageText(); }
    void saveAndClose();
    void closeWithDone();
    void liveCopy();
    void position();
    void showSnapshotInstead(const QRectF& viewPort);
    void keyDown(platform::events::Event* event);
    void keyUp(platform::events::Event* event);
    void viewFocused();
    void replaced();
    void dropListeners();
    // The model's change event, then the change callback; without its own
    // listener the overlay does not hear its own change.
    void notifyChange(bool withOwnListener);
    void setCopyColor(quint32 color);
    platform::events::Callback ownChangeListener() const;

    QPointer<TextField> textField_;
    QString softKeyFormat_;
    QString returnLabel_;
    bool convertArabic_;
    bool correctingArabicNumbers_;
    bool clearAfterClicked_;
    bool justShowNativeText_;
    bool editableNative_;
    bool controllStageChangesTo_;
    bool selectAllCharchter_;
    bool followsEveryFrame_;
    bool currency_ = false;
    platform::events::Callback onDone_;
    platform::events::Callback onChange_;

    platform::display::Ref<TextField> displayCopy_;
    std::shared_ptr<platform::native::TextInput> nativeView_;
    platform::display::Ref<platform::display::Bitmap> snapshot_;
    platform::text::TextFormat format_;
    std::optional<platform::text::Align> formatAlign_;
    QString placeholder_;
    QRectF lastViewPort_;
    platform::runtime::Clock::TimerId doneTimer_ = 0;
    bool built_ = false;
    bool replaced_ = false;
};
