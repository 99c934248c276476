/*
 * Keeps one process-wide record of the stage window, the enrolled overlays and a running attach
 * count. Overlays enter and leave it through enrol() and withdraw(), and draw their stacking
 * numbers from nextAttachOrder(). Window changes and stage moves are passed to every enrolled
 * overlay, attached or not, while attached() picks out the shown ones for painting.
 */
#include "platform/native/OverlayHost.h"

#include "platform/native/Overlay.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace platform::native {

namespace {

struct Host {
    QPointer<QWidget> window;
    // Plain pointers, not owned: an overlay must withdraw before it dies, or the loops here would
    // reach a dead one.
    std::vector<Overlay*> overlays;
    quint64 attachCount = 0;
};

Host& host()
{
    static Host h;
    return h;
}

} // namespace

void OverlayHost::setWindow(QWidget* window)
{
    host().window = window;
    for (Overlay* overlay : host().overlays)
        overlay->placeIn(window);
}

QWidget* OverlayHost::window()
{
    return host().window;
}

void OverlayHost::followStage()
{
    // Setting the same stage rectangle again maps it through the view transform of now, which
    // yields the new window rectangle.
    for (Overlay* overlay : host().overlays)
        overlay->setStageRect(overlay->stageRect());
}

std::vector<Overlay*> OverlayHost::attached()
{
    std::vector<Overlay*> shown;
    for (Overlay* overlay : host().overlays)
        if (overlay->isAttached())
            shown.push_back(overlay);
    // The list is in enrolment order, which need not be the attach order: enrolled A, B but
    // attached B (1), A (2) gives B, A.
    std::sort(shown.begin(), shown.end(),
              [](const Overlay* a, const Overlay* b) { return a->attachOrder() < b->attachOrder(); });
    return shown;
}

void OverlayHost::paintAttached(QPainter& painter)
{
    for (const Overlay* overlay : attached())
        if (const QImage picture = overlay->snapshot(); !picture.isNull())
            painter.drawImage(overlay->stageRect(), picture);
}

bool OverlayHost::textInputHasFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !focus->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    return std::any_of(host().overlays.begin(), host().overlays.end(), [focus](const Overlay* overlay) {
        const QWidget* widget = overlay->widget();
        return widget != nullptr && (widget == focus || widget->isAncestorOf(focus));
    });
}

void OverlayHost::enrol(Overlay* overlay)
{
    host().overlays.push_back(overlay);
}

void OverlayHost::withdraw(Overlay* overlay)
{
    auto& overlays = host().overlays;
    overlays.erase(std::remove(overlays.begin(), overlays.end(), overlay), overlays.end());
}

quint64 OverlayHost::nextAttachOrder()
{
    return ++host().attachCount;
}

} // namespace platform::native
