#pragma once
// GameRandom: the one source of every random draw the game makes (pickup
// placement, computer drivers, camera shake, generated score tables). Seeding
// it makes a race reproducible; tests script the draws.

class GameRandom {
public:
    // Largest value Next returns.
    static constexpr int kMax = 32767;

    virtual ~GameRandom() = default;
    virtual void Seed(unsigned seed) = 0;
    // A draw in [0, kMax].
    virtual int Next() = 0;
};

// A small linear congruential generator: the same seed, the same draws, on
// every machine.
class SeededRandom : public GameRandom {
public:
    explicit SeededRandom(unsigned seed = 1) : m_State(seed) {}
    void Seed(unsigned seed) override { m_State = seed; }
    int Next() override;

private:
    unsigned m_State;
};
