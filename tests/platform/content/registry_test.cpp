/*
 * Checks how C++ types are described by name in the registry and how bound actions run. Static
 * objects register a component, a record and an enum; the tests then read the shared registry,
 * first for the kinds derived from fields and operation parameters, then for the operation
 * functions themselves. Those functions go into action lists together with a target handle, an
 * argument and a label, and the effects are read back from the components.
 */
#include "platform/content/registry.hpp"

#include <gtest/gtest.h>

#include "platform/world.hpp"
#include "support/log_capture.hpp"

namespace {

// Busy is 3 and not 1, so a lookup that returned the position in the list instead of the value
// would show.
enum class Temper { Calm = 0, Busy = 3 };

struct Chore {
    std::string Name;
    float Time = 1.5f;
    engine::ActionList DoWork;
};

class Farmhand : public engine::ComponentOf<Farmhand> {
public:
    static void describe(engine::TypeBuilder<Farmhand>& t) {
        t.field("Chores", &Farmhand::Chores)
            .field("Mood", &Farmhand::Mood)
            .field("helper", &Farmhand::helper)
            .op<&Farmhand::Rest>("Rest")
            .op<&Farmhand::Work>("Work")
            .op<&Farmhand::Greet>("Greet");
    }
    void Rest() { ++rests; }
    void Work(int hours) { worked += hours; }
    void Greet(Farmhand& other) { other.rests += 10; }

    engine::Authored<std::vector<Chore>> Chores;
    Temper Mood = Temper::Calm;
    engine::Ref<engine::Object> helper;
    int rests = 0;
    int worked = 0;
};

// These registrations run from top to bottom, so TestFarmhand is registered before the record and
// the enum its fields use; their kinds must come out right all the same.
const engine::Registration<Farmhand> farmhand("TestFarmhand");
const engine::Registration<Chore> chore("TestChore", [](auto& t) {
    t.field("Name", &Chore::Name).field("Time", &Chore::Time).field("DoWork", &Chore::DoWork);
});
const engine::Registration<Temper> mood("TestMood", [](auto& t) {
    t.values({{"Calm", Temper::Calm}, {"Busy", Temper::Busy}});
});

TEST(Registry, DescribesFieldsOperationsAndEnums) {
    const auto& registry = engine::Registry::get();
    const engine::TypeInfo* type = registry.find("TestFarmhand");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type, registry.of<Farmhand>());
    EXPECT_EQ(type->kind, engine::TypeKind::Component);
    ASSERT_NE(type->findField("Chores"), nullptr);
    EXPECT_EQ(type->findField("Chores")->type->kind, engine::ValueKind::List);
    EXPECT_EQ(type->findField("Chores")->type->element->kind, engine::ValueKind::Record);
    EXPECT_EQ(type->findField("Mood")->type->kind, engine::ValueKind::Enum);
    EXPECT_EQ(registry.findOperation(*type, "Work")->arg, engine::ArgKind::Int);
    EXPECT_EQ(registry.findOperation(*type, "Greet")->arg, engine::ArgKind::ComponentRef);
    // Farmhand::describe adds no SetEnabled, so findOperation must also find operations that a
    // type does not list itself.
    EXPECT_EQ(registry.findOperation(*type, "SetEnabled")->arg, engine::ArgKind::Bool);
    EXPECT_EQ(registry.findOperation(registry.objectType(), "SetActive")->arg,
              engine::ArgKind::Bool);
    EXPECT_EQ(registry.find("TestMood")->findEnumerator("Busy")->second, 3);
}

TEST(Registry, OperationsCallThroughTheUniformSignature) {
    engine::World world;
    auto& scene = world.createScene("S");
    auto& a = world.createObject("A", scene).addComponent<Farmhand>();
    auto& b = world.createObject("B", scene).addComponent<Farmhand>();
    const auto& registry = engine::Registry::get();
    const auto& type = *registry.of<Farmhand>();

    engine::ActionArgument hours;
    hours.integer = 3;
    engine::ActionArgument other;
    other.reference = b.handle();
    // Each entry is target, function, argument and label. Greet runs on a but adds 10 to the rests
    // of b, its argument, while Rest adds 1 to a, so mixing up target and argument would change
    // the totals.
    engine::ActionList list({
        {a.handle(), registry.findOperation(type, "Work")->fn, hours, "work"},
        {a.handle(), registry.findOperation(type, "Greet")->fn, other, "greet"},
        {a.handle(), registry.findOperation(type, "Rest")->fn, {}, "rest"},
    });
    list.invoke();
    EXPECT_EQ(a.worked, 3);
    EXPECT_EQ(a.rests, 1);
    EXPECT_EQ(b.rests, 10);
}

TEST(ActionList, AFailingActionIsLoggedAndTheRestRun) {
    testing_support::LogCapture log;
    engine::World world;
    auto& scene = world.createScene("S");
    auto& a = world.createObject("A", scene).addComponent<Farmhand>();
    const auto& registry = engine::Registry::get();
    const auto& type = *registry.of<Farmhand>();
    engine::ActionArgument nobody;
    // The reference stays unset; this label is what the error prints for it, after the action's
    // own label: "second: missing reference: @Nobody".
    nobody.label = "@Nobody";
    engine::ActionList list({
        {engine::Handle{}, registry.findOperation(type, "Rest")->fn, {}, "first"},
        {a.handle(), registry.findOperation(type, "Greet")->fn, nobody, "second"},
        {a.handle(), registry.findOperation(type, "Rest")->fn, {}, "third"},
    });
    list.invoke();
    EXPECT_EQ(a.rests, 1);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(log.errors[0], "first: missing target");
    EXPECT_EQ(log.errors[1], "second: missing reference: @Nobody");
}

}  // namespace
