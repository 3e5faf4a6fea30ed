/*
 * Supplies draws either from a seeded 64-bit Mersenne Twister or by replaying a list.
 */
#include "game/randomsource.h"

#include <chrono>

TwisterRandom::TwisterRandom()
    : m_engine(static_cast<unsigned long long>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

TwisterRandom::TwisterRandom(unsigned long long seed) : m_engine(seed) {}

double TwisterRandom::next() { return m_dist(m_engine); }

double ScriptedRandom::next() {
    // Without draws, the modulo below would divide by zero.
    if (m_draws.empty()) return 0.0;
    const double r = m_draws[m_pos % m_draws.size()];
    ++m_pos;
    return r;
}
