#pragma once
// Holds: counted stops of what the player or the world may do, taken by whatever needs them
// stopped (a conversation, a cutscene, the loading screen, a panel that covers the view) and
// given back by the same taker. Holds nest: the thing stays stopped while any hold is taken, and
// comes back when the last is given back, whatever order they end in.
//
// A hold is a HoldToken: it is given back when the token is released or destroyed. Keep the token
// where the reason for the hold lives: a local of the routine that plays the conversation, or a
// member of the component that shows the panel. Then a routine that ends early, an object that is
// destroyed or a scene that unloads gives its hold back by itself, and no hold is ever left behind.
//
//     Routine LevelLab::State11CutSceneIE() {
//         HoldToken still = playerInputHold().take();   // no walking out of the conversation
//         ...
//     }                                                // given back however the routine ends
//
// There are two holds:
// - playerInputHold(): while it is taken the player does not move, look, fire, reload, throw or
//   interact (the body, the weapons and the zones' interact buttons ask it). Pause, the menus and
//   the panels' own buttons still work.
// - worldHold(): while it is taken game time stands still (time scale 0). The first hold keeps the
//   time scale it found and the last one gives it back. Whatever sets the pace (the pause menu, the
//   weapon panel's slow motion) goes through setTimeScale(), so that under a hold the last pace
//   asked for is the one the world resumes at.
namespace mc {

class Hold;

class [[nodiscard]] HoldToken {
public:
    HoldToken() = default;
    HoldToken(HoldToken&& other) noexcept : hold_(other.hold_) { other.hold_ = nullptr; }
    HoldToken& operator=(HoldToken&& other) noexcept;
    // A copy holds nothing: a copied component has not taken its original's hold.
    HoldToken(const HoldToken&) {}
    HoldToken& operator=(const HoldToken& other) {
        if (this != &other) release();
        return *this;
    }
    ~HoldToken() { release(); }

    // Gives the hold back; a second release, or one of an empty token, does nothing.
    void release();
    bool holding() const { return hold_ != nullptr; }

private:
    friend class Hold;
    explicit HoldToken(Hold* hold) : hold_(hold) {}
    Hold* hold_ = nullptr;
};

class Hold {
public:
    // Called when the first hold is taken and when the last is given back.
    using Edge = void (*)(bool held);
    explicit Hold(Edge edge = nullptr) : edge_(edge) {}
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    HoldToken take();
    bool held() const { return count_ > 0; }
    int count() const { return count_; }

private:
    friend class HoldToken;
    void giveBack();
    Edge edge_;
    int count_ = 0;
};

Hold& playerInputHold();
Hold& worldHold();
inline bool playerInputHeld() { return playerInputHold().held(); }

// The pace of game time as a handler asks for it: at once, or under a world hold kept for the
// moment the last hold is given back.
void setTimeScale(float scale);

}  // namespace mc
