#pragma once

#include "platform/native/TextInput.h"

#include <QList>

#include <memory>
#include <vector>

// A text-entry view that records what its owner sets and lets a test act as
// the user: type, press keys, move the focus, close the soft keyboard. Its
// clipboard is its own; its snapshot is a plain picture of the view port.
class ScriptedTextInput : public platform::native::TextInput {
public:
    explicit ScriptedTextInput(bool multiline) : multiline_(multiline) {}

    // The clipboard every scripted view shares.
    static inline QString clipboard;
    // The colour of every snapshot.
    static constexpr QRgb snapshotColor = 0xFF3366CC;

    // Every view port handed over, in order, and every style.
    QList<QRectF> viewPorts;
    std::vector<platform::native::TextInputStyle> styles;
    mutable int snapshots = 0;
    bool disposed = false;

    // The user types at the caret (over the selection), as the platform lets
    // them: filtered by the restriction, cut to the limit, one line unless
    // multi-line. Sends CHANGE when something went in.
    void type(const QString& typed);
    // Press and release.
    void press(unsigned keyCode);
    void keyDown(unsigned keyCode);
    void keyUp(unsigned keyCode);
    // The user puts the focus into the view, or elsewhere.
    void userFocus();
    void userBlur();
    void closeSoftKeyboard();

    bool multiline() const override { return multiline_; }
    QString text() const override { return text_; }
    void setText(const QString& text) override;
    QRectF viewPort() const override { return viewPort_; }
    void setViewPort(const QRectF& stageRect) override;
    bool isAttached() const override { return attached_; }
    void setAttached(bool on) override { attached_ = on; }
    bool isVisible() const override { return visible_; }
    void setVisible(bool on) override { visible_ = on; }
    bool hasFocus() const override { return focused_; }
    void assignFocus() override;
    void releaseFocus() override;
    void selectRange(int begin, int end) override;
    int selectionBegin() const override { return selectionBegin_; }
    int selectionEnd() const override { return selectionEnd_; }
    QImage snapshot() const override;
    void clearClipboard() override { clipboard.clear(); }
    void dispose() override { disposed = true; }

    // Seen: attached and visible.
    bool seen() const { return attached_ && visible_; }

protected:
    void styleChanged() override { styles.push_back(style()); }

private:
    void setFocused(bool on);

    bool multiline_;
    QString text_;
    QRectF viewPort_;
    bool attached_ = false;
    bool visible_ = true;
    bool focused_ = false;
    int selectionBegin_ = 0;
    int selectionEnd_ = 0;
};

// Installs a factory of scripted views while it lives.
class ScriptedTextInputs {
public:
    ScriptedTextInputs();
    ~ScriptedTextInputs();
    ScriptedTextInputs(const ScriptedTextInputs&) = delete;
    ScriptedTextInputs& operator=(const ScriptedTextInputs&) = delete;

    // Every view made, in order.
    const std::vector<std::shared_ptr<ScriptedTextInput>>& made() const { return views_; }
    ScriptedTextInput& last() const { return *views_.back(); }
    // The views not disposed.
    int live() const;

private:
    std::vector<std::shared_ptr<ScriptedTextInput>> views_;
};
