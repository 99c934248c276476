/*
 * Checks a registry that describes C++ classes by their members at run time, and what is built on
 * it: access by member name, lists of models, and copies as plain value trees. Lookups go by name
 * or by meta type through a registry shared by the whole process, also from a second thread.
 * ModelRef and TypedList work on a QVariant the caller holds, while values read out of a model are
 * copies, so a changed member takes effect only after it is set again.
 */
#include "TestModels.h"

#include "platform/data/Json.h"
#include "platform/data/ModelClass.h"
#include "platform/data/PlainCopy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>

using platform::data::Member;
using platform::data::MemberKind;
using platform::data::ModelClass;
using platform::data::ModelRef;
using platform::data::PlainCopy;
using platform::data::TypedList;

namespace {
// Each test calls this first, because a filtered or shuffled run cannot count on another test
// having done it. Registering the same classes again must therefore leave them usable.
void registerModels()
{
    ModelClass::registerModel<TestItem>(QStringLiteral("test.models.TestItem"));
    ModelClass::registerModel<TestReply>(QStringLiteral("test.models.TestReply"));
}
} // namespace

TEST(ModelClass, MembersWithTheirKindsAndWritability)
{
    registerModels();
    const auto reply = ModelClass::byName(QStringLiteral("test.models.TestReply"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->name(), QStringLiteral("test.models.TestReply"));
    QStringList described;
    // Folds a member into one text such as its name, a colon, the kind's number and w or r, so
    // that a single comparison covers names, kinds, writability and order.
    for (const Member& m : reply->members())
        described << m.name + QLatin1Char(':') + QString::number(int(m.kind)) + (m.writable ? "w" : "r");
    // Takes the number from the enumeration, so the expectation survives a reordering of the
    // kinds.
    const auto kind = [](MemberKind k) { return QString::number(int(k)); };
    EXPECT_EQ(described, (QStringList{
                             "ErrorId:" + kind(MemberKind::Integer) + "w", "ErrorTitle:" + kind(MemberKind::Text) + "w",
                             "amount:" + kind(MemberKind::Real) + "w", "code:" + kind(MemberKind::Unsigned) + "w",
                             "ok:" + kind(MemberKind::Boolean) + "w", "when:" + kind(MemberKind::Date) + "w",
                             "Result:" + kind(MemberKind::Any) + "w", "plain:" + kind(MemberKind::PlainList) + "w",
                             "items:" + kind(MemberKind::TypedList) + "w", "first:" + kind(MemberKind::Model) + "w",
                             "version:" + kind(MemberKind::Text) + "r"}));
    EXPECT_FALSE(reply->member(QStringLiteral("nothing")).has_value());
    EXPECT_FALSE(ModelClass::byName(QStringLiteral("no.such.Class")).has_value());
    // Goes from the list member's type to the class of its elements, the step needed to create new
    // ones.
    EXPECT_EQ(ModelClass::elementOf(reply->member(QStringLiteral("items"))->type)->name(),
              QStringLiteral("test.models.TestItem"));
}

TEST(ModelClass, NewInstancesAreReadAndWrittenByMemberName)
{
    registerModels();
    QVariant instance = ModelClass::byName(QStringLiteral("test.models.TestReply"))->create();
    // The reference writes into instance itself, as the checks on instance.value below show, so
    // instance has to outlive it.
    ModelRef reply(instance);
    EXPECT_EQ(reply.modelClass()->name(), QStringLiteral("test.models.TestReply"));
    // A new model has its class's own defaults: the amount is NaN and an unset text is null, not
    // merely empty.
    EXPECT_TRUE(std::isnan(reply.get(QStringLiteral("amount")).toDouble()));
    EXPECT_TRUE(reply.get(QStringLiteral("ErrorTitle")).toString().isNull());
    EXPECT_TRUE(reply.set(QStringLiteral("ErrorId"), -21));
    EXPECT_TRUE(reply.set(QStringLiteral("ErrorTitle"), QStringLiteral("خطا")));
    // Three refusals follow, each told by the return value: a read-only member, an unknown name,
    // and a number where a model is wanted.
    EXPECT_FALSE(reply.set(QStringLiteral("version"), QStringLiteral("2")));
    EXPECT_FALSE(reply.set(QStringLiteral("nothing"), 1));
    EXPECT_FALSE(reply.set(QStringLiteral("first"), 12));
    EXPECT_EQ(instance.value<TestReply>().ErrorId, -21);
    EXPECT_EQ(instance.value<TestReply>().ErrorTitle, QStringLiteral("خطا"));

    // A nested model is changed by reading it, changing it and putting it back.
    QVariant first = reply.get(QStringLiteral("first"));
    EXPECT_TRUE(ModelRef(first).set(QStringLiteral("count"), 3));
    EXPECT_TRUE(reply.set(QStringLiteral("first"), first));
    EXPECT_EQ(instance.value<TestReply>().first.count, 3);
}

TEST(ModelClass, TypedListsGrowWithNewElementsOfTheirClass)
{
    registerModels();
    QVariant instance = QVariant::fromValue(TestReply{});
    ModelRef reply(instance);
    // This is a copy of the member; the list below grows the copy, and the model sees nothing of
    // it until items is set back.
    QVariant items = reply.get(QStringLiteral("items"));
    TypedList list(items);
    ASSERT_TRUE(list.isValid());
    for (int i = 0; i < 3; ++i) {
        // The list supplies the class of its elements, so a caller can fill it without naming
        // TestItem.
        QVariant item = list.elementClass()->create();
        ModelRef(item).set(QStringLiteral("count"), i);
        list.append(item);
    }
    // An element of the wrong type is dropped without a failure, so the size stays 3 and index 3
    // is past the end, which gives an invalid QVariant.
    list.append(QStringLiteral("not an item"));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(2).value<TestItem>().count, 2);
    EXPECT_FALSE(list.at(3).isValid());
    reply.set(QStringLiteral("items"), items);
    EXPECT_EQ(instance.value<TestReply>().items.size(), 3);
    list.clear();
    EXPECT_EQ(list.size(), 0);
    QVariant notAList = 5;
    EXPECT_FALSE(TypedList(notAList).isValid());
}

namespace {
// Stand-ins for the many classes an application registers.
template <int N>
struct ManyClass {
    // Each N makes a distinct type with its own meta type, so every registration is for a class of
    // its own.
    int value = N;
};

// The fold over the comma operator makes one registerModel call per number, in order: 0 to 299
// give the names Many0 to Many299.
template <int... N>
void registerMany(std::integer_sequence<int, N...>)
{
    (ModelClass::registerModel<ManyClass<N>>(QStringLiteral("test.models.Many%1").arg(N)), ...);
}
} // namespace

// A mapper on a worker holds what it looked up while classes may still be
// registered on the application's thread.
TEST(ModelClass, WhatALookupFoundStaysPutAsMoreClassesAreRegistered)
{
    registerModels();
    const QMetaType items = QMetaType::fromType<QList<TestItem>>();
    const platform::data::ListAccess* access = ModelClass::listAccessOf(items);
    // Stops the test here, since a null pointer would also equal a null found later and the
    // comparison would pass for nothing.
    ASSERT_NE(access, nullptr);
    // So many entries make a growing container move its contents; a ListAccess stored directly in
    // one would change its address and leave the held pointer dangling.
    registerMany(std::make_integer_sequence<int, 300>());
    EXPECT_EQ(ModelClass::listAccessOf(items), access);
    EXPECT_EQ(ModelClass::byName(QStringLiteral("test.models.Many299"))->type(), QMetaType::fromType<ManyClass<299>>());
}

// The lookups a mapper makes on its worker, made while more classes are
// registered here, each find what they would find alone; the thread
// checker's build shows any access the two make without the lock.
TEST(ModelClass, LookupsOnAWorkerWhileClassesAreRegisteredFindWhatTheyWouldAlone)
{
    registerModels();
    const QMetaType reply = QMetaType::fromType<TestReply>();
    const QMetaType items = QMetaType::fromType<QList<TestItem>>();
    // These three are shared between the threads, so they are atomic; the only other thing both
    // sides touch is the registry.
    std::atomic<bool> done = false;
    std::atomic<int> rounds = 0;
    std::atomic<int> wrong = 0;
    std::thread worker([&] {
        // Each round makes the chain of lookups a mapper needs, from type to class to member to
        // element class, and counts one error if any link is missing or wrong.
        while (!done) {
            const auto cls = ModelClass::of(reply);
            const platform::data::Member* member = cls ? cls->find(u"items") : nullptr;
            const auto element = ModelClass::elementOf(items);
            if (member == nullptr || member->kind != platform::data::MemberKind::TypedList
                || ModelClass::listAccessOf(items) == nullptr || !element
                || element->type() != QMetaType::fromType<TestItem>())
                ++wrong;
            ++rounds;
        }
    });
    // Waits until the worker has finished a round, so the registrations below really run beside
    // its lookups and not before them.
    while (rounds == 0)
        std::this_thread::yield();
    registerMany(std::make_integer_sequence<int, 300>());
    const int registered = rounds;
    // Ten more rounds are awaited, of which at most the first began before the registrations
    // ended, so the full registry is looked up as well.
    while (rounds < registered + 10)
        std::this_thread::yield();
    done = true;
    // The worker uses the locals by reference and must end before they do; destroying a thread
    // that is still joinable would also terminate the program.
    worker.join();
    EXPECT_EQ(wrong, 0);
}

TEST(PlainCopy, ModelsBecomePlainValueTrees)
{
    registerModels();
    TestReply model;
    model.ErrorId = 2;
    model.amount = 1.5;
    model.when = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // A member of any kind may hold nested Qt maps and lists, which have to become objects and
    // arrays at every depth.
    model.Result = QVariantMap{{QStringLiteral("k"), QVariantList{1, QStringLiteral("v")}}};
    model.items = {TestItem{QStringLiteral("a"), 1}, TestItem{QStringLiteral("b"), 2}};
    model.first.name = QStringLiteral("f");
    const auto copy = PlainCopy::of(QVariant::fromValue(model));
    EXPECT_TRUE(copy.isObject());
    // ErrorTitle was never set: its null text becomes a null value, not an empty text.
    EXPECT_TRUE(copy[QStringLiteral("ErrorTitle")].isNull());
    EXPECT_TRUE(copy[QStringLiteral("when")].isDate());
    // The written keys are sorted, so count precedes name.
    EXPECT_EQ(platform::data::Json::write(copy[QStringLiteral("items")]),
              QStringLiteral("[{\"count\":1,\"name\":\"a\"},{\"count\":2,\"name\":\"b\"}]"));
    EXPECT_EQ(platform::data::Json::write(copy[QStringLiteral("Result")]), QStringLiteral("{\"k\":[1,\"v\"]}"));
    EXPECT_EQ(copy[QStringLiteral("first")][QStringLiteral("name")].toText(), QStringLiteral("f"));
    // A list without elements must stay an empty array and not turn into null.
    EXPECT_EQ(copy[QStringLiteral("plain")].toArray().size(), 0);
    EXPECT_TRUE(copy[QStringLiteral("plain")].isArray());
}
