#pragma once

#include "platform/events/Event.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace popForm {

// A dialog's notices and its answer: the pressed button and every field's
// value by its tag.
class PopMenuEvent : public platform::events::Event
{
public:
    static inline const QString POP_SHOWS = QStringLiteral("popMenuShows");
    static inline const QString POP_CLOSED = QStringLiteral("popClosed");
    static inline const QString POP_BUTTON_SELECTED = QStringLiteral("buttonSelecte");
    // Bubbles from the dialog's content: a tappable field was tapped.
    static inline const QString FIELD_SELECTED = QStringLiteral("FIELD_SELECTED");

    // Written under key "0" of every given map that holds nothing there, for
    // callers that still read the values as a list.
    static inline const QString fieldNotice = QStringLiteral("PopMenuFields on PopMenuEvents are no longer an Array");

    explicit PopMenuEvent(const QString& type, const QVariant& ButtonID = 0,
                          std::optional<QVariantMap> enteredField = std::nullopt, const QString& ButtonTitle = QString(""),
                          bool bubble = false, const QVariant& ButtonData = {});

    // The same answer, not bubbling, for each of its listeners.
    PopMenuEvent copy() const;

    QVariant buttonID;
    QString buttonTitle;
    QVariant buttonData;
    QVariantMap field;
};

} // namespace popForm
