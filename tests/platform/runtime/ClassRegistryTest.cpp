/*
 * Checks that objects can be made, tested and copied by a dotted class name through Qt's
 * meta-object system. Three sample classes are registered at namespace scope, before any test body
 * runs: a page, a class derived from it, and one that has no constructor the registry can call.
 * The tests then go through lookup, creation, typed creation, class tests and making a new object
 * from an existing one.
 */
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/runtime/ClassRegistry.h"

#include <gtest/gtest.h>

namespace registrytest::pages {

class SamplePage : public platform::display::Clip {
    Q_OBJECT
public:
    // Q_INVOKABLE lets the meta-object call this constructor. The three frames show the test that
    // it really ran, since a plain Clip is not given them here.
    Q_INVOKABLE SamplePage() { setTotalFrames(3); }
};

class DerivedPage : public SamplePage {
    Q_OBJECT
public:
    Q_INVOKABLE DerivedPage() = default;
};

// Registered, but it cannot be made without arguments.
class NeedsArguments : public QObject {
    Q_OBJECT
public:
    // Neither invokable nor free of arguments, so find() knows the class while create() gives
    // null.
    explicit NeedsArguments(int) {}
};

}  // namespace registrytest::pages

// Registered under the C++ name, looked up with dots: registrytest::pages::SamplePage becomes
// "registrytest.pages.SamplePage".
PLATFORM_REGISTER_CLASS(registrytest::pages::SamplePage)
PLATFORM_REGISTER_CLASS(registrytest::pages::DerivedPage)
PLATFORM_REGISTER_CLASS(registrytest::pages::NeedsArguments)

using platform::runtime::ClassRegistry;
using namespace registrytest::pages;

TEST(ClassRegistry, CreatesAnObjectByItsQualifiedName)
{
    std::shared_ptr<QObject> o = ClassRegistry::create("registrytest.pages.SamplePage");
    ASSERT_NE(o, nullptr);
    auto* page = qobject_cast<SamplePage*>(o.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->totalFrames(), 3);
    // A display object made by name can be put in the tree.
    auto holder = platform::display::make<platform::display::Container>();
    holder->addChild(page);
    EXPECT_EQ(page->parent(), holder.get());
}

TEST(ClassRegistry, GivesNoneForUnknownNamesWithoutThrowing)
{
    EXPECT_EQ(ClassRegistry::find("registrytest.pages.Missing"), nullptr);
    // The inner expectation runs inside EXPECT_NO_THROW, so an unknown name has to give null and
    // also throw nothing.
    EXPECT_NO_THROW(EXPECT_EQ(ClassRegistry::create("registrytest.pages.Missing"), nullptr));
    EXPECT_EQ(ClassRegistry::create(""), nullptr);
    EXPECT_EQ(ClassRegistry::create("registrytest.pages.NeedsArguments"), nullptr);
    EXPECT_NE(ClassRegistry::find("registrytest.pages.NeedsArguments"), nullptr);
}

TEST(ClassRegistry, TypedCreationChecksTheClass)
{
    // The type asked for may be a base of the class made: DerivedPage is a Clip through
    // SamplePage. It is no Shape, so the next line gets null although the name is registered.
    EXPECT_NE(ClassRegistry::create<platform::display::Clip>("registrytest.pages.DerivedPage"), nullptr);
    EXPECT_EQ(ClassRegistry::create<platform::display::Shape>("registrytest.pages.DerivedPage"), nullptr);
}

TEST(ClassRegistry, NamesAndClassTests)
{
    DerivedPage page;
    EXPECT_EQ(ClassRegistry::qualifiedName(&page), "registrytest.pages.DerivedPage");
    EXPECT_TRUE(ClassRegistry::isOfClass(&page, "registrytest.pages.DerivedPage"));
    // The test climbs the chain of base classes, from DerivedPage through SamplePage and Clip to
    // QObject. It does not go down: a SamplePage is no DerivedPage.
    EXPECT_TRUE(ClassRegistry::isOfClass(&page, "registrytest.pages.SamplePage"));
    EXPECT_TRUE(ClassRegistry::isOfClass(&page, "platform.display.Clip"));
    EXPECT_TRUE(ClassRegistry::isOfClass(&page, "QObject"));
    EXPECT_FALSE(ClassRegistry::isOfClass(&page, "platform.display.Shape"));
    SamplePage base;
    EXPECT_FALSE(ClassRegistry::isOfClass(&base, "registrytest.pages.DerivedPage"));
    EXPECT_FALSE(ClassRegistry::isOfClass(nullptr, "QObject"));
}

TEST(ClassRegistry, MakesANewInstanceOfAnObjectsClass)
{
    DerivedPage page;
    std::shared_ptr<QObject> copy = ClassRegistry::newInstanceOf(&page);
    ASSERT_NE(copy, nullptr);
    // The result is a separate object of the most derived class, not the source handed back and
    // not a SamplePage.
    EXPECT_NE(copy.get(), &page);
    EXPECT_EQ(ClassRegistry::qualifiedName(copy.get()), "registrytest.pages.DerivedPage");
}

TEST(ClassRegistry, KnowsTheRuntimesOwnClasses)
{
    EXPECT_NE(ClassRegistry::create<platform::display::Shape>("platform.display.Shape"), nullptr);
    EXPECT_NE(ClassRegistry::find("platform.display.Clip"), nullptr);
}

#include "ClassRegistryTest.moc"
