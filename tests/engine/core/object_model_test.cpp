/*
 * Checks the object tree and its components: paths and transforms, life-cycle calls, destruction,
 * copying, reflection by name and component look-up. Most tests build objects in the fixture's
 * scene, then drive it by hand with runStarts or removeDestroyed, as no game loop runs here. The
 * clock and the journal are shared by the whole process, so SetUp resets both before each test.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "test_components.h"

namespace mc::test {
namespace {

struct ObjectModel : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Recorder>();
        Time::reset();
        journal().clear();
    }
    Scene scene{"test"};
};

TEST_F(ObjectModel, PathsFindNestedObjectsAndTransformsCompose) {
    GameObject& a = scene.createObject("Canvas");
    GameObject& b = scene.createObject("Menu", &a);
    GameObject& c = scene.createObject("New Game", &b);
    EXPECT_EQ(scene.find("Canvas/Menu/New Game"), &c);
    EXPECT_EQ(c.path(), "Canvas/Menu/New Game");
    EXPECT_EQ(scene.find("Canvas/Nope"), nullptr);

    a.transform.localPosition = {1, 0, 0};
    // A quarter turn about y carries +z onto +x, so the child's offset (0, 0, 2) becomes (2, 0,
    // 0), and with the parent's own x of 1 the child stands at (3, 0, 0).
    a.transform.setLocalEulerDegrees({0, 90, 0});
    b.transform.localPosition = {0, 0, 2};
    Vec3 p = b.transform.position();
    EXPECT_NEAR(p.x, 3.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // This sets a world position under a turned and moved parent, so the local position has to be
    // worked back through the parent for the reading to match.
    b.transform.setPosition({5, 1, 5});
    EXPECT_NEAR(b.transform.position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(b.transform.position().y, 1.0f, 1e-4f);
}

TEST_F(ObjectModel, DeactivatingAParentDisablesLiveComponentsBelowIt) {
    GameObject& parent = scene.createObject("Parent");
    GameObject& child = scene.createObject("Child", &parent);
    auto& r = child.addComponent<Recorder>();
    // The label is set after addComponent, yet the first journal entry already carries it, so
    // awake waits for runStarts.
    r.label = "c";
    scene.runStarts();
    EXPECT_TRUE(r.isLive());

    parent.setActive(false);
    // The child's own flag stays set while its parent is off, which is how it comes back when the
    // parent is switched on again.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(r.isLive());
    parent.setActive(true);
    r.setEnabled(false);
    r.setEnabled(true);
    // The two disable and enable pairs come from the parent's switch and then from the component's
    // own; awake and start are not repeated.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.disable", "c.enable",
                                                   "c.disable", "c.enable"}));
}

TEST_F(ObjectModel, RefsToDestroyedObjectsReadEmptyAfterTheFrame) {
    GameObject& a = scene.createObject("A");
    auto& r = a.addComponent<Recorder>();
    GameObject& b = scene.createObject("B");
    GameObject& bChild = scene.createObject("BChild", &b);
    // Points at a child of the object to be destroyed, so the test also shows that destruction
    // takes the whole subtree.
    r.target = &bChild;
    scene.runStarts();
    scene.destroy(b);
    EXPECT_TRUE(r.target) << "destruction waits for the end of the frame";
    scene.removeDestroyed();
    EXPECT_FALSE(r.target);
    EXPECT_EQ(scene.find("B"), nullptr);
}

TEST_F(ObjectModel, DestroyWithADelayWaitsForGameTime) {
    GameObject& a = scene.createObject("A");
    scene.destroy(a, 0.5f);
    // The clock was reset before the test, so the object falls due at 0.5: 0.4 is too early and
    // exactly 0.5 is late enough. 0.5 is exact in binary, so the comparison does not hang on
    // rounding.
    Time::time = 0.4;
    scene.removeDestroyed();
    EXPECT_NE(scene.find("A"), nullptr);
    Time::time = 0.5;
    scene.removeDestroyed();
    EXPECT_EQ(scene.find("A"), nullptr);
}

TEST_F(ObjectModel, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopy) {
    GameObject& outside = scene.createObject("Outside");
    GameObject& tmpl = scene.createObject("Mutant");
    tmpl.tag = "zombie";
    GameObject& head = scene.createObject("Head", &tmpl);
    auto& body = tmpl.addComponent<Recorder>();
    auto& headRec = head.addComponent<Recorder>();
    body.label = "body";
    body.count = 7;
    body.target = &head;        // inside the copied tree: follows the copy
    body.peer = &headRec;       // inside: follows the copy
    headRec.target = &outside;  // outside: stays

    // Inner references can only be redirected if each original object and component is matched
    // with its copy, including the head, which is copied as part of the tree.
    GameObject& copy = scene.instantiate(tmpl);
    auto* copyBody = copy.getComponent<Recorder>();
    ASSERT_NE(copyBody, nullptr);
    EXPECT_EQ(copy.tag, "zombie");
    EXPECT_EQ(copyBody->count, 7);
    EXPECT_EQ(copyBody->target.get(), copy.findChild("Head"));
    EXPECT_EQ(copyBody->peer.get(), copy.findChild("Head")->getComponent<Recorder>());
    EXPECT_EQ(copy.findChild("Head")->getComponent<Recorder>()->target.get(), &outside);
    EXPECT_NE(copyBody, &body);
}

TEST_F(ObjectModel, ReflectionReachesFieldsAndHandlersByName) {
    GameObject& a = scene.createObject("A");
    auto& r = a.addComponent<Recorder>();
    const TypeInfo& info = Registry::instance().of(r);
    const FieldInfo* count = info.field("count");
    // Stops on null, because the next lines dereference the field. The address is untyped, so the
    // cast must name the field's real type; 41 written there and one Bump must give 42 in the
    // object itself.
    ASSERT_NE(count, nullptr);
    *static_cast<int32_t*>(count->address(r)) = 41;
    info.handler("Bump")->call(r, {});
    EXPECT_EQ(r.count, 42);
    EXPECT_EQ(fieldValueToString(*count->type, count->address(r)), "42");
    EXPECT_EQ(info.field("nothing"), nullptr);
    EXPECT_EQ(info.handler("Nothing"), nullptr);
}

// A look-up answers as dynamic_cast would, for a base class, an interface beside Component and an
// unrelated type, whichever class was asked about first: the answers are kept per class and type.
struct Shape : Component {
    const char* typeName() const override { return "Shape"; }
};
// Deliberately not a Component, so a look-up has to cross from one base of the object to another.
struct Hittable {
    virtual ~Hittable() = default;
    int hits = 0;
};
// Hittable is the second base, so its part of a Crate lies at a different address from the
// Component part. A kept answer must account for that shift, not just say yes.
struct Crate : Shape, Hittable {
    const char* typeName() const override { return "Crate"; }
};
// A sibling of Crate: both are a Shape, but neither may be found as the other.
struct Lamp : Shape {
    const char* typeName() const override { return "Lamp"; }
};

TEST_F(ObjectModel, ComponentLookUpsFindBasesAndInterfacesAndNothingElse) {
    GameObject& lampObject = scene.createObject("Lamp");
    Lamp& lamp = lampObject.addComponent<Lamp>();
    GameObject& crateObject = scene.createObject("Crate");
    // Added before the crate, so it is the first match when any Component is asked for, and a
    // look-up for Shape has to pass over it.
    Recorder& recorder = crateObject.addComponent<Recorder>();
    Crate& crate = crateObject.addComponent<Crate>();
    // Asked twice each, so the second answer comes from what the first kept.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(lampObject.getComponent<Hittable>(), nullptr);
        EXPECT_EQ(lampObject.getComponent<Crate>(), nullptr);
        EXPECT_EQ(lampObject.getComponent<Shape>(), &lamp);
        EXPECT_EQ(lampObject.getComponent<Recorder>(), nullptr);
        EXPECT_EQ(crateObject.getComponent<Shape>(), &crate);
        EXPECT_EQ(crateObject.getComponent<Hittable>(), static_cast<Hittable*>(&crate));
        EXPECT_EQ(crateObject.getComponent<Component>(), &recorder);
        EXPECT_EQ(crateObject.getComponent<Lamp>(), nullptr);
        EXPECT_EQ(componentAs<Shape>(&recorder), nullptr);
    }
    // A component on no object yet has no class number and is answered by dynamic_cast itself.
    Crate loose;
    EXPECT_EQ(componentAs<Hittable>(&loose), static_cast<Hittable*>(&loose));
    EXPECT_EQ(componentAs<Lamp>(&loose), nullptr);
}
}  // namespace
}  // namespace mc::test
