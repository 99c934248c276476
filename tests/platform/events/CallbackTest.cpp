/*
 * Checks a wrapper that holds a lambda, a plain function or a bound member and calls it with
 * whatever arguments it is given. Arguments are matched to the declared parameters: extra ones are
 * dropped, missing ones filled and unsuitable ones refused with an exception. Other tests settle
 * when two callbacks count as the same listener, which removing a listener depends on, and what
 * happens once a bound receiver is gone.
 */
#include "platform/events/Callback.h"
#include "platform/events/Event.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <string>

using platform::events::Callback;
using platform::events::CallbackArgumentError;
using platform::events::Event;

namespace {

// A QObject, since Qt lets a holder notice when one is destroyed. Its two methods differ in arity
// but share one counter.
class Receiver : public QObject {
public:
    int calls = 0;
    void onEvent(Event&) { ++calls; }
    void other() { ++calls; }
};

int plainCalls = 0;
void plainListener() { ++plainCalls; }
void otherPlainListener(Event&) { ++plainCalls; }

class Custom : public Event {
public:
    explicit Custom(int v) : Event(QStringLiteral("custom")), value(v) {}
    int value;
};

}  // namespace

TEST(Callback, RecordsHowManyParametersItDeclares)
{
    EXPECT_EQ(Callback([] {}).arity(), 0);
    EXPECT_EQ(Callback([](Event&) {}).arity(), 1);
    EXPECT_EQ(Callback([](int, const QString&) {}).arity(), 2);
    Receiver r;
    EXPECT_EQ(Callback::bind(&r, &Receiver::onEvent).arity(), 1);
    EXPECT_EQ(Callback::bind(&r, &Receiver::other).arity(), 0);
    // An empty callback and one made from a null pointer both test as false.
    EXPECT_FALSE(Callback());
    EXPECT_FALSE(Callback(nullptr));
}

TEST(Callback, PassesTheEventAsItsDeclaredClass)
{
    int seen = 0;
    Callback cb([&](Custom& e) { seen = e.value; });
    Custom e(42);
    cb(e);
    EXPECT_EQ(seen, 42);

    Event plain(QStringLiteral("plain"));
    // A plain event is not a Custom, so the call throws before the lambda could read a field that
    // is not there.
    EXPECT_THROW(cb(plain), CallbackArgumentError);
}

TEST(Callback, PassesExtraArgumentsAndFillsMissingOnes)
{
    int a = -1;
    QString b = QStringLiteral("x");
    double c = -1;
    Callback cb([&](int x, const QString& y, double z) { a = x; b = y; c = z; });
    cb(7, QStringLiteral("seven"), 7.5);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, QStringLiteral("seven"));
    EXPECT_DOUBLE_EQ(c, 7.5);

    // The previous call left "seven" and 7.5 behind, so the empty values show that missing
    // arguments are passed anew.
    cb(3);  // the others take their empty values
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_DOUBLE_EQ(c, 0);

    // The fraction is cut off and not rounded: 2.9 arrives as 2.
    cb(2.9, QStringLiteral("n"), 1);  // numbers convert
    EXPECT_EQ(a, 2);
    EXPECT_DOUBLE_EQ(c, 1);

    EXPECT_THROW(cb(std::string("not a number")), CallbackArgumentError);
}

TEST(Callback, ANoParameterCallableIgnoresWhatItIsGiven)
{
    int calls = 0;
    Callback cb([&] { ++calls; });
    Event e(QStringLiteral("x"));
    cb(e, 1, 2);
    cb();
    EXPECT_EQ(calls, 2);
}

TEST(Callback, ReturnsTheResult)
{
    Callback cb([](int x) { return x * 2; });
    // The result comes back as std::any, and the cast must name its exact type or it throws. A
    // callable that returns nothing gives an empty one.
    EXPECT_EQ(std::any_cast<int>(cb(21)), 42);
    EXPECT_FALSE(Callback([] {})().has_value());
}

TEST(Callback, CopiesAndBoundMembersAreTheSameListener)
{
    Callback a([] {});
    Callback copy = a;
    EXPECT_TRUE(a.sameAs(copy));
    // Two lambdas are different listeners even when their text is the same; a copy shares the
    // identity of its source.
    EXPECT_FALSE(a.sameAs(Callback([] {})));

    Receiver r1, r2;
    // Both the receiver and the method must match, as the next two checks show by changing one at
    // a time.
    EXPECT_TRUE(Callback::bind(&r1, &Receiver::onEvent).sameAs(Callback::bind(&r1, &Receiver::onEvent)));
    EXPECT_FALSE(Callback::bind(&r1, &Receiver::onEvent).sameAs(Callback::bind(&r2, &Receiver::onEvent)));
    EXPECT_FALSE(Callback::bind(&r1, &Receiver::onEvent).sameAs(Callback::bind(&r1, &Receiver::other)));
}

TEST(Callback, CallbacksMadeFromTheSamePlainFunctionAreTheSameListener)
{
    EXPECT_TRUE(Callback(plainListener).sameAs(Callback(plainListener)));
    EXPECT_TRUE(Callback(&plainListener).sameAs(Callback(plainListener)));
    EXPECT_FALSE(Callback(plainListener).sameAs(Callback(otherPlainListener)));
    Receiver r;
    EXPECT_FALSE(Callback(plainListener).sameAs(Callback::bind(&r, &Receiver::other)));
    // A lambda that merely calls the function is a callable of its own.
    EXPECT_FALSE(Callback(plainListener).sameAs(Callback([] { plainListener(); })));
}

TEST(Callback, ADestroyedReceiverIsNotCalled)
{
    auto r = std::make_unique<Receiver>();
    Callback cb = Callback::bind(r.get(), &Receiver::other);
    cb();
    EXPECT_EQ(r->calls, 1);
    r.reset();
    // The call quietly does nothing, so a listener may outlive its receiver.
    EXPECT_NO_THROW(cb());
}

TEST(Callback, PassesObjectsAsTheirDeclaredClass)
{
    QObject object;
    QObject* seen = nullptr;
    Callback cb([&](QObject* o) { seen = o; });
    cb(&object);
    EXPECT_EQ(seen, &object);
    // A missing pointer argument arrives as null.
    cb();
    EXPECT_EQ(seen, nullptr);
}

TEST(Callback, WithArityReadsItsOwnArguments)
{
    std::size_t count = 99;
    Callback cb = Callback::withArity(2, [&](Callback::Args args) -> std::any {
        count = args.size();
        return {};
    });
    EXPECT_EQ(cb.arity(), 2);
    cb(1, 2, 3);
    // The declared arity of 2 does not trim the call: the function sees all three arguments.
    EXPECT_EQ(count, 3u);
}
