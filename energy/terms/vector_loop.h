#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "core/model/node.h"

// Many pairs at once, several to an instruction. A formula used here must choose between values
// that are all computed, and never return early, or the compiler cannot vectorise it.

// Marks a function that holds such a loop. Where the system allows, it is compiled twice and the
// wider version is picked at start-up if the processor has it. Both give the same bits.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__) && !defined(__AVX2__)
#define SHEETMC_VECTOR_LOOP [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define SHEETMC_VECTOR_LOOP [[gnu::flatten]]
#endif

namespace sheetmc {

/// What a pair formula sees of a node.
struct pair_site {
  double_triple r, n;
  double trait;  ///< whatever else the term needs
};

/// energies[k] = energy(site of partners[k]), with trait_of(node) giving each site its trait.
/// `energy` should hold its parameters by value, so that they cannot be among the energies.
template <class Trait, class Energy>
void vector_loop(std::span<const node> nodes, std::span<const int> partners,
                 std::span<double> energies, Trait trait_of, Energy energy) {
  constexpr std::size_t batch = 64;
  std::array<double, batch> x, y, z, nx, ny, nz, trait;
  for (std::size_t first = 0; first < partners.size(); first += batch) {
    const std::size_t count = std::min(batch, partners.size() - first);
    for (std::size_t k = 0; k < count; ++k) {
      const node& site = nodes[partners[first + k]];
      x[k] = site.r.x, y[k] = site.r.y, z[k] = site.r.z;
      nx[k] = site.n.x, ny[k] = site.n.y, nz[k] = site.n.z;
      trait[k] = trait_of(site);
    }
    for (std::size_t k = 0; k < count; ++k)
      energies[first + k] = energy(pair_site{{x[k], y[k], z[k]}, {nx[k], ny[k], nz[k]}, trait[k]});
  }
}

}  // namespace sheetmc
