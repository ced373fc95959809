#pragma once

#include <span>
#include <vector>

#include "core/viewer/reconstruction.h"

namespace sheetmc {

/// The wave vectors origin + a step + (0, b dqy, 0) in 1/Å, for a = 0 ... rows - 1 and
/// b = -ny ... ny. With ny = 0 it is a line.
struct q_grid {
  double_triple origin{}, step{};
  int rows = 0;
  double dqy = 0;
  int ny = 0;

  int size() const { return rows * (2 * ny + 1); }
  int index(int a, int b) const { return a * (2 * ny + 1) + b + ny; }
  double_triple at(int a, int b) const { return origin + a * step + b * dqy * y_axis; }
};

/// What is kept for each wave vector: a value for every pair of types t1 <= t2 and every class of
/// two leaves (the same, of one bilayer, of different bilayers), the class running fastest.
struct pattern_shape {
  int Ntypes = Natom_types;
  int Nclasses = 1;

  int row_size() const { return Ntypes * (Ntypes + 1) / 2 * Nclasses; }
};

/// Intensities summed over frames, a row for each wave vector or bin.
class pattern {
 public:
  pattern(pattern_shape shape, std::size_t Nrows)
      : shape_(shape), sums_(Nrows * shape.row_size()) {}

  const pattern_shape& shape() const { return shape_; }
  std::span<double> row(std::size_t i) {
    return std::span(sums_).subspan(i * shape_.row_size(), shape_.row_size());
  }
  std::span<const double> row(std::size_t i) const {
    return std::span(sums_).subspan(i * shape_.row_size(), shape_.row_size());
  }

  void add_to_row(std::size_t i, std::span<const double> values, double factor = 1) {
    for (std::size_t k = 0; k < values.size(); ++k) row(i)[k] += factor * values[k];
  }

 private:
  pattern_shape shape_;
  table<double> sums_;
};

/// With F(t, l) the sum of exp(i q.r) over the atoms of type t in leaf l, adds to the row of every
/// q the real part of F(t1, l1) conj(F(t2, l2)), summed over the ordered leaf pairs of each class
/// and doubled where t1 < t2. The shape of `sums` must have room for the atoms' types and classes.
void add_intensities(pattern& sums, std::span<const atom> atoms, const q_grid& grid);

}  // namespace sheetmc
