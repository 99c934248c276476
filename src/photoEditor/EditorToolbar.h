#pragma once

#include "platform/display/Clip.h"

#include <QPointer>
#include <QRectF>

class ScrollVQ;

namespace photoEditor {

class EditorDefault;

// The editor's toolbar, drawn above its origin: exit, save and a sideways
// row of tool buttons. It starts the tools and hosts the open one; while a
// tool is open, exit and save act on the tool.
class EditorToolbar : public platform::display::Clip
{
    Q_OBJECT
public:
    Q_INVOKABLE EditorToolbar();

    // The toolbar's drawn height, measured when it was built.
    double H = 0;

    void setUp(const QRectF& imageArea);
    // Presses and taps the first part of that name at any depth, hidden or not.
    void select(const QString& name);
    // The tool-button row's area in the toolbar's coordinates.
    static QRectF toolbarRectArea() { return toolbarRectangle; }
    // The drawn height of the toolbar that was built last.
    static double drawnHeight() { return lastHeight_; }

    EditorDefault* currentEditor() const { return currentEditor_.get(); }
    void showStampButton();
    // With a tool open, the tool's save (or exit); else the editor's.
    void saveTapped();
    void exitTapped();

private:
    void openTool(const platform::display::Ref<EditorDefault>& tool);
    void toolClosed();
    void turn(double degrees);

    static inline QRectF toolbarRectangle;
    static inline double lastHeight_ = 0;

    platform::display::DisplayObject* exit_mc;
    platform::display::DisplayObject* save_mc;
    platform::display::Container* tools_mc;
    platform::display::DisplayObject* stamp_tools_mc = nullptr;
    platform::display::Ref<EditorDefault> currentEditor_;
    QRectF imageArea_;
    QPointer<ScrollVQ> scroller_;
};

}  // namespace photoEditor
