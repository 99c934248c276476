#pragma once

#include "platform/data/Value.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/events/Callback.h"
#include "platform/runtime/Clock.h"

#include "contents/LinkData.h"

#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QVariant>

#include <any>
#include <functional>
#include <optional>
#include <vector>

// The display-tree vocabulary of every page, list, dialog and viewer: finding
// parts by instance name or class, buttons, listeners that clean up after
// themselves, whether a touch can reach a part, and classes by name.
class Obj
{
public:
    using DisplayObject = platform::display::DisplayObject;
    using Container = platform::display::Container;
    using Clip = platform::display::Clip;
    using Callback = platform::events::Callback;
    using Dispatcher = platform::events::EventDispatcher;
    using Arguments = std::vector<std::any>;
    using Remover = std::function<void()>;

    Obj() = delete;

    // Finding parts.

    // The first direct child of that name, or none (also for a container of none).
    static DisplayObject* get(const QString& name, const DisplayObject* container,
                              const QMetaObject* ofClass = nullptr);
    template <class T>
    static T* get(const QString& name, const DisplayObject* container)
    {
        return qobject_cast<T*>(get(name, container, &T::staticMetaObject));
    }
    // Every descendant of that name, breadth first; [none] when nothing
    // matches. A container of none is a layout fault: throws "whattt???".
    static std::vector<DisplayObject*> getAllChilds(const QString& name, const DisplayObject* container,
                                                    bool onlyFirst = false);
    // Every clip of that name, depth first, searching through clips only.
    static std::vector<Clip*> getChildIn(const QString& name, const DisplayObject* container);
    // The first descendant, depth first, whose name contains the text.
    static DisplayObject* getSameTo(const QString& text, const DisplayObject* container);
    // The first child of the class; with deep, clip children are searched
    // depth first before the next sibling.
    static DisplayObject* findThisClass(const QMetaObject* ofClass, const DisplayObject* container,
                                        bool deep = false);
    template <class T>
    static T* findThisClass(const DisplayObject* container, bool deep = false)
    {
        return static_cast<T*>(findThisClass(&T::staticMetaObject, container, deep));
    }
    static std::vector<DisplayObject*> findAllClass(const QMetaObject* ofClass, const DisplayObject* container);

    // Classes and copies.

    // The class registered under the qualified name, or none; never throws.
    static const QMetaObject* generateClass(const QString& qualifiedName);
    static const QMetaObject* getObjectClass(const QObject* object);
    // A plain deep copy: models become objects of their members, typed lists plain lists.
    static platform::data::Value createReadAbleObject(const QVariant& object);

    // Buttons, listeners and timers.

    // Each tap: the touch ripple on the target, a vibration pulse, then
    // onClick with the extras (when it declares parameters and extras were
    // given), with the tap event (parameters, no extras) or with nothing. A
    // later call on the same target replaces the handler.
    static void setButton(DisplayObject* target, const Callback& onClick, Arguments extras = {});
    static void setButtonNoShineEffect(DisplayObject* target, const Callback& onClick, Arguments extras = {});
    // A button whose tap sends a bubbling page change for the link from the clip.
    static void setLinkButton(Clip* clip, const contents::LinkData& link);
    static void button_disable(Container* target);
    static void button_enable(Container* target);
    // A listener that takes itself off when the owner (else the target, when
    // it is a display object) leaves the display; gives the remover.
    static Remover addEventListener(Dispatcher* target, const QString& type, const Callback& handler,
                                    bool stopImmediatePropagation = false, bool preventDefault = false,
                                    DisplayObject* owner = nullptr);
    // A repeating timer whose ticks are skipped while the application is in
    // the background; it stops when the object leaves the display.
    static platform::runtime::Clock::TimerId setIntervalOnDisplayObject(DisplayObject* object, const Callback& function,
                                                                        qint64 delayMs, Arguments extras = {});
    // A one-shot timer that does not fire once the object has left the display.
    static platform::runtime::Clock::TimerId setTimeoutOnDisplayObject(DisplayObject* object, const Callback& function,
                                                                       qint64 delayMs, Arguments extras = {});

    // After a press held for longTouchMs the callback runs (with the press
    // when it declares a parameter) and the tap that follows is swallowed.
    static constexpr qint64 longTouchMs = 700;
    static void onLongTouch(DisplayObject* target, const Callback& callback);
    // Until the clip leaves the display, each addition of the clip or of
    // anything inside it calls the function with the clip and then with each
    // nested clip, depth first.
    static void onAddSomething(Clip* clip, const Callback& function);
    // With a debugger, every press writes what was pressed to the console.
    static void setMouseClickDebugger(platform::display::Stage* stage);

    // State of a display object.

    // Whether a touch at the point (by default the centre of the object's
    // bounds on the stage) would reach the object rather than something above it.
    static bool isAccesibleByMouse(const DisplayObject* object, bool ignoreStageTexts = true,
                                   std::optional<QPointF> point = std::nullopt);
    static bool getVisible(const DisplayObject* object);
    static bool getImOnStage(const DisplayObject*) { return true; }
    static bool imInStage(const DisplayObject* object);
    static double getScale(const DisplayObject* object, bool horizontal = true);

    // Changing the tree.

    // Stops a clip and its nested clips, then detaches the object.
    static void remove(DisplayObject* object);
    static void removeAllChildBut(Container* container, const std::vector<DisplayObject*>& keep);
    static void moveFront(DisplayObject* object);
    static void moveToFront(DisplayObject* clip);
    static void setPosition(DisplayObject* object, QPointF point);
    static void playAll(Clip* clip);
    static void stopAll(Clip* clip);
    // Sends the event on every interactive container below, depth first.
    static void dispatchReverse(Container* container, platform::events::Event& event);
    // A new, empty field with the field's default format, settings and size;
    // the text is never copied.
    static platform::display::Ref<platform::display::TextField> copyTextField(
        const platform::display::TextField& field, bool copyContent = false);

    // Diagnostics of a debug run: "" without a debugger.
    static QString displayObjectInfo(const DisplayObject* object);

private:
    static void installButton(DisplayObject* target, const Callback& onClick, Arguments extras, bool withRipple);
};
