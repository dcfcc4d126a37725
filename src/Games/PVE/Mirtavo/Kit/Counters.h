#pragma once

#include "Engine/UI/Text.h"

// The player's lives and chocolate coins. They last as long as the application runs, and never bar a game.
namespace Mirtavo {

class Counter : public Engine::Component {
public:
    void Bind(Engine::Fields& fields) override { fields("label", m_Label); }

    int Count() const { return m_Count; }

protected:
    explicit Counter(int& count) : m_Count(count) {}

    void Set(int count)
    {
        m_Count = count;
        if (m_Label)
            m_Label->text = std::to_string(count);
    }

private:
    int& m_Count;
    Engine::Ref<Engine::Text> m_Label;
};

class LivesSystem final : public Counter {
public:
    static constexpr int kFull = 5;

    LivesSystem() : Counter(lives) {}
    void RemoveLife() { Set(Count() - 1); }

private:
    void Created() override { Set(Count() > 0 ? Count() : kFull); }

    static inline int lives = kFull;
};

class CoinsSystem final : public Counter {
public:
    CoinsSystem() : Counter(coins) {}
    void AddCoins(int amount) { Set(Count() + amount); }

private:
    void Created() override { Set(Count()); }

    static inline int coins = 0;
};

} // namespace Mirtavo
