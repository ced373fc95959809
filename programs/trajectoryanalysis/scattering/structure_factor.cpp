#include "programs/trajectoryanalysis/scattering/structure_factor.h"

#include <algorithm>
#include <complex>
#include <map>

namespace sheetmc {
namespace {

using complex = std::complex<double>;

/// F for every wave vector and, running fastest, every type.
using amplitudes = std::vector<complex>;

/// The phase factor of an atom separates into X(a) Y(b), with Y(-b) the conjugate of Y(b). So the
/// four real sums of (Re X, Im X) times (Re Y, Im Y) over b >= 0 give F at both signs of b, and
/// they are one product of two real matrices.
class phase_sums {
 public:
  explicit phase_sums(const q_grid& grid)
      : grid_(grid),
        Nx_(2 * static_cast<std::size_t>(grid.rows)),
        Ny_(2 * static_cast<std::size_t>(grid.ny + 1)),
        x_(batch * Nx_),
        y_(batch * Ny_),
        sums_(Nx_ * Ny_) {}

  void sum_over(std::span<const double_triple> positions) {
    std::ranges::fill(sums_, 0);
    for (std::size_t first = 0; first < positions.size(); first += batch) {
      const std::size_t count = std::min(batch, positions.size() - first);
      for (std::size_t k = 0; k < count; ++k) {
        const double_triple r = positions[first + k];
        fill_powers({&x_[k * Nx_], Nx_}, dot_product(grid_.origin, r), dot_product(grid_.step, r));
        fill_powers({&y_[k * Ny_], Ny_}, 0, grid_.dqy * r.y);
      }
      std::ranges::fill(std::span(x_).subspan(count * Nx_), 0);  // the last batch may not be full
      add_batch();
    }
  }

  complex at(int a, int b) const {
    const double* real_x = &sums_[a * Ny_ * 2 + std::abs(b) * std::size_t{2}];
    const double* imag_x = real_x + Ny_;
    const double sign = b < 0 ? -1 : 1;
    return {real_x[0] - sign * imag_x[1], imag_x[0] + sign * real_x[1]};
  }

 private:
  /// Atoms taken together, so that each sum is loaded and stored once for all of them.
  static constexpr std::size_t batch = 8;

  /// The real and imaginary parts, in turn, of exp(i (start + n step)) for n = 0, 1, ...
  static void fill_powers(std::span<double> parts, double start, double step) {
    const double cosine = std::cos(step), sine = std::sin(step);
    parts[0] = std::cos(start);
    parts[1] = std::sin(start);
    for (std::size_t k = 2; k < parts.size(); k += 2) {
      parts[k] = parts[k - 2] * cosine - parts[k - 1] * sine;
      parts[k + 1] = parts[k - 2] * sine + parts[k - 1] * cosine;
    }
  }

  void add_batch() {
    for (std::size_t i = 0; i < Nx_; ++i) {
      std::array<double, batch> x{};
      for (std::size_t k = 0; k < batch; ++k) x[k] = x_[k * Nx_ + i];
      double* __restrict const sums = &sums_[i * Ny_];
      for (std::size_t j = 0; j < Ny_; ++j) {
        double sum = sums[j];
        for (std::size_t k = 0; k < batch; ++k) sum += x[k] * y_[k * Ny_ + j];
        sums[j] = sum;
      }
    }
  }

  q_grid grid_;
  std::size_t Nx_, Ny_;
  std::vector<double> x_, y_;  ///< [atom of the batch][part of X or of Y]
  std::vector<double> sums_;   ///< [part of X][part of Y]
};

using positions_by_type = std::vector<std::vector<double_triple>>;

amplitudes amplitudes_of(const positions_by_type& leaf, const q_grid& grid) {
  amplitudes result(grid.size() * leaf.size());
  phase_sums sums(grid);
  for (std::size_t type = 0; type < leaf.size(); ++type) {
    sums.sum_over(leaf[type]);
    for (int a = 0; a < grid.rows; ++a)
      for (int b = -grid.ny; b <= grid.ny; ++b)
        result[grid.index(a, b) * leaf.size() + type] = sums.at(a, b);
  }
  return result;
}

/// Adds the products of the ordered pair of leaves, or groups of leaves, (f, g) to one class.
void add_products(pattern& sums, int leaf_class, const amplitudes& f, const amplitudes& g) {
  const auto [Ntypes, Nclasses] = sums.shape();
  for (std::size_t q = 0; q < f.size() / Ntypes; ++q) {
    const std::span<double> row = sums.row(q);
    int column = leaf_class;
    for (int t1 = 0; t1 < Ntypes; ++t1)
      for (int t2 = t1; t2 < Ntypes; ++t2, column += Nclasses) {
        const complex a = f[q * Ntypes + t1], b = g[q * Ntypes + t2];
        row[column] += (t1 == t2 ? 1 : 2) * (a.real() * b.real() + a.imag() * b.imag());
      }
  }
}

/// Adds the products of `newcomer` with all of `group`, in both orders, and then adds it to the
/// group.
void join(amplitudes& group, const amplitudes& newcomer, pattern& sums, int leaf_class) {
  if (group.empty()) {
    group = newcomer;
    return;
  }
  add_products(sums, leaf_class, group, newcomer);
  add_products(sums, leaf_class, newcomer, group);
  for (std::size_t k = 0; k < group.size(); ++k) group[k] += newcomer[k];
}

}  // namespace

void add_intensities(pattern& sums, std::span<const atom> atoms, const q_grid& grid) {
  enum { same_leaf, same_bilayer, other_bilayer };
  std::map<int, std::array<positions_by_type, 2>> bilayers;
  for (const atom& site : atoms) {
    positions_by_type& leaf = bilayers[bilayer_of_leaf(site.leaf)][site.leaf % 2];
    leaf.resize(sums.shape().Ntypes);
    leaf[site.type].push_back(site.r);
  }

  amplitudes of_stack;
  for (const auto& [index, leaves] : bilayers) {
    amplitudes of_bilayer;
    for (const positions_by_type& leaf : leaves) {
      if (leaf.empty()) continue;
      const amplitudes of_leaf = amplitudes_of(leaf, grid);
      add_products(sums, same_leaf, of_leaf, of_leaf);
      join(of_bilayer, of_leaf, sums, same_bilayer);
    }
    join(of_stack, of_bilayer, sums, other_bilayer);
  }
}

}  // namespace sheetmc
