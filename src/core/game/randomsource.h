#pragma once

#include <memory>
#include <random>
#include <vector>

// A source of uniform draws r in [0, 1); injected so tests can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Returns the next draw, uniform in [0, 1).
    virtual double next() = 0;
};

// The program's generator: a Mersenne Twister seeded from the clock (or a fixed seed).
class TwisterRandom final : public RandomSource {
public:
    // Seeds from the system clock so that runs differ.
    TwisterRandom();
    // Seeds with a fixed value, for reproducible tests and benchmarks.
    explicit TwisterRandom(unsigned long long seed);
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_dist{0.0, 1.0};
};

// Replays a fixed list of draws, cycling when it runs out; for tests.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws) : m_draws(std::move(draws)) {}
    double next() override;
    // Replaces the remaining draws.
    void setDraws(std::vector<double> draws) {
        m_draws = std::move(draws);
        m_pos = 0;
    }

private:
    std::vector<double> m_draws;
    std::size_t m_pos = 0;
};
