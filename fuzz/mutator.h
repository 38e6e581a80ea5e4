#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace caldera::fuzz {

// Mutations that know EXFOR's shape: 80-column records, labels in columns
// 1-10, counts in fixed fields, parentheses, line ends. Seeded, so a run can
// be repeated exactly.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_rng(seed) {}

    [[nodiscard]] size_t pick(size_t n) { return n ? static_cast<size_t>(m_rng() % n) : 0; }
    [[nodiscard]] std::string mutate(const std::string& input, const std::vector<std::string>& pool);

private:
    void once(std::string& text, const std::vector<std::string>& pool);
    std::mt19937_64 m_rng;
};

} // namespace caldera::fuzz
