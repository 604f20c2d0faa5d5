// An owner stopping its routines: every one it started ends at the wait it stands at, the
// locals of its frame go then, other owners' routines run on, and it can start afresh.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace mc::test {
namespace {

struct Marks {
    std::vector<int> done;
    int framesAlive = 0;  // locals of a frame still in scope
};
Marks marks;

struct Alive {
    Alive() { ++marks.framesAlive; }
    ~Alive() { --marks.framesAlive; }
};

class Answers : public Component {
    MC_COMPONENT(Answers)
public:
    Routine answer(int id, float seconds) {
        Alive alive;
        co_await wait(seconds);
        marks.done.push_back(id);
    }
    // Starts over from inside a routine of its own: the stop reaches it too, at its next wait.
    Routine resetAfter(float seconds) {
        co_await wait(seconds);
        stopRoutines();
        marks.done.push_back(100);
        co_await wait(0.1f);
        marks.done.push_back(101);
    }
};
void Answers::describe(Schema<Answers>&) {}

struct RoutineStop : ::testing::Test {
    void SetUp() override {
        Registry::instance().add<Answers>();
        Time::reset();
        marks = {};
    }
    void step() {
        Time::frameCount += 1;
        Time::time += 1.0 / 60.0;
        scene.runRoutines();
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) step();
    }
    Answers& add(const char* name) { return scene.createObject(name).addComponent<Answers>(); }
    Scene scene{"test"};
};

TEST_F(RoutineStop, StopsEveryPendingRoutineOfItsOwnerAndNoOther) {
    Answers& board = add("Board");
    Answers& other = add("Other");
    board.startRoutine(board.answer(1, 0.6f));
    board.startRoutine(board.answer(2, 1.2f));
    board.invokeAfter(0.5f, [] { marks.done.push_back(3); });
    other.startRoutine(other.answer(4, 0.6f));
    run(0.2f);
    EXPECT_EQ(marks.framesAlive, 3);
    board.stopRoutines();
    EXPECT_EQ(marks.framesAlive, 1) << "the stopped frames went at once";
    board.startRoutine(board.answer(5, 0.6f));
    run(2.0f);
    EXPECT_EQ(marks.done, (std::vector<int>{4, 5}));
}

TEST_F(RoutineStop, ARoutineStoppingItsOwnersEndsAtItsNextWait) {
    Answers& board = add("Board");
    board.startRoutine(board.answer(1, 1.0f));
    board.startRoutine(board.resetAfter(0.5f));
    run(2.0f);
    EXPECT_EQ(marks.done, (std::vector<int>{100}));
    EXPECT_EQ(marks.framesAlive, 0);
}

}  // namespace
}  // namespace mc::test
