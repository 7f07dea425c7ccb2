#include <gtest/gtest.h>

#include "platform/kernel/recorder.hpp"
#include "platform/singleton.hpp"

namespace {

class Manager : public engine::ComponentOf<Manager>, public engine::Singleton<Manager> {
public:
    bool registered = false;
    void awake() override { registered = registerInstance(*this); }
};

// Reads the instance when it is enabled, as screen components do with their managers.
class Client : public engine::ComponentOf<Client> {
public:
    Manager* seen = nullptr;
    void onEnable() override { seen = Manager::Instance(); }
};

TEST(Singleton, FirstToWakeWinsAndAnInstanceDestroyedWithItsSceneReadsUnset) {
    engine::World world;
    engine::Scene& first = world.createScene("First");
    // The client comes first in the hierarchy, yet sees the manager: wakes precede enables.
    auto& client = world.createObject("Client", first).addComponent<Client>();
    auto& a = world.createObject("A", first).addComponent<Manager>();
    auto& b = world.createObject("B", first).addComponent<Manager>();
    world.activateScene(first);
    EXPECT_TRUE(a.registered);
    EXPECT_FALSE(b.registered);
    EXPECT_EQ(Manager::Instance(), &a);
    EXPECT_EQ(client.seen, &a);

    world.unloadScene(first);
    EXPECT_EQ(Manager::Instance(), nullptr);

    engine::Scene& second = world.createScene("Second");
    auto& c = world.createObject("C", second).addComponent<Manager>();
    world.activateScene(second);
    EXPECT_EQ(Manager::Instance(), &c);
}

}  // namespace
