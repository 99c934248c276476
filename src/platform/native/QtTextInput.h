#pragma once

#include "platform/native/Overlay.h"
#include "platform/native/TextInput.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;

namespace platform::native {

class TextInputKeys;

// The desktop's text entry: a QLineEdit (a QPlainTextEdit when multi-line)
// over the stage window through the native-widget host. Headless it keeps its
// state and draws only for snapshots.
//
// Keys reach the owner before the widget acts on them: Return and Enter as
// ENTER, Tab as the next key (it never moves the focus); Escape passes on to
// the window, where it is the back key. The focus counts as lost only when
// the user moved it inside the application: switching windows or opening the
// widget's own context menu keeps an edit open.
class QtTextInput : public TextInput {
    Q_OBJECT
public:
    explicit QtTextInput(bool multiline);
    ~QtTextInput() override;

    bool multiline() const override { return plain_ != nullptr; }
    QString text() const override;
    void setText(const QString& text) override;
    QRectF viewPort() const override;
    void setViewPort(const QRectF& stageRect) override;
    bool isAttached() const override { return attached_; }
    void setAttached(bool on) override;
    bool isVisible() const override { return visible_; }
    void setVisible(bool on) override;
    bool hasFocus() const override { return focused_; }
    void assignFocus() override;
    void releaseFocus() override;
    void selectRange(int begin, int end) override;
    int selectionBegin() const override;
    int selectionEnd() const override;
    QImage snapshot() const override;
    void clearClipboard() override;
    void dispose() override;

    // The widget, for input in tests; none once disposed.
    QWidget* widget() const;

protected:
    void styleChanged() override;

private:
    friend class TextInputKeys;
    void showIfSeen();
    void userEdited();
    void focusLost();
    void key(const QString& type, unsigned code, unsigned charCode);

    std::unique_ptr<Overlay> overlay_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    TextInputKeys* keys_ = nullptr;
    bool attached_ = false;
    bool visible_ = true;
    bool focused_ = false;
    // The owner's own change of the text, which is no user's edit.
    bool settingText_ = false;
};

} // namespace platform::native
