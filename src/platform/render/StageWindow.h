#pragma once

#include "platform/runtime/Runtime.h"

#include <QTouchEvent>
#include <QWidget>

namespace platform::render {

// The desktop build's screen: a resizable window showing the stage by its
// scale mode, with bars around it when it fits; the stage learns the window's
// size and the screen's. Touch-screen fingers, pointer and wheel input is passed to the stage in
// stage coordinates, keys to the application object (Escape as the back key),
// window activation to the application's lifecycle. It redraws after every
// frame tick and after every input.
class StageWindow : public QWidget {
    Q_OBJECT
public:
    explicit StageWindow(runtime::Runtime& runtime);
    ~StageWindow() override;

    // Where a window point falls on the stage.
    QPointF toStage(QPointF windowPoint) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void afterInput(QPointF stagePoint);
    void touchEvent(QTouchEvent* event);
    void tellScreen();

    runtime::Runtime& runtime_;
};

// The key code of a Qt key, with Escape as the back key.
unsigned keyCodeFromQt(int qtKey);

}  // namespace platform::render
