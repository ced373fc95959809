#pragma once

#include <string>

#include "programs/trajectoryanalysis/histogram.h"
#include "programs/trajectoryanalysis/node_pairs.h"

namespace sheetmc {

/// Distances of all pairs of nodes, by class and by the two types.
struct pair_distances {
  /// With bins that reach just beyond half the box's diagonal.
  pair_distances(double binwidth, const double_triple& box);

  template <class T>
  using by_type = std::array<T, Nmodelled_types>;

  bin_range bins;
  table<by_pair_class<by_type<by_type<std::int64_t>>>>
      counts;                   ///< [bin][class][lower type][higher]
  std::int64_t nodes_seen = 0;  ///< summed over the frames
};

void gr_fromcoord(pair_distances& distances, const configuration& frame);

// One class as a distribution function, normalised to a ring of the plane or to a shell of space.
void output_gr_2dnorm(const std::string& path, const pair_distances& distances,
                      pair_class relation);
void output_gr_3dnorm(const std::string& path, const pair_distances& distances,
                      pair_class relation);

/// How close pairs of one type are turned. With u the unit vector between them: the cosine between
/// their orientations, and the sum and the difference of each orientation's cosine with u.
struct pair_orientations {
  /// Unless `keep_sign`, magnitudes are binned from 0 up. Otherwise all three are binned from -1
  /// to 1, and a sum or difference beyond that is left out unless it is at its limit of ±2.
  explicit pair_orientations(double binwidth, bool keep_sign = false);

  bool is_signed;
  by_pair_class<histogram> normals, sums, differences;
};

void dotproducthistoalltypes(pair_orientations& orientations, const configuration& frame,
                             int nodetype, const by_pair_class<double>& cuts);

/// A column for each class, with densities divided by `divisor`.
void output_unsigned_dotproduct_severaltypes(const std::string& path,
                                             const by_pair_class<histogram>& histograms,
                                             double divisor);

/// Bins from -1 to 1.
bin_range cosine_bins(double binwidth);

/// Cosines between the orientations of pairs closer than `radius`.
struct orientation_shell {
  double radius;
  histogram cosines;
};

/// Adds the pairs of a node of type `a` and one of type `b` on different chains of one leaf, each
/// to the first shell that holds it.
void dotproducthistodifferenttypetwoshells(orientation_shell& inner, orientation_shell& outer,
                                           const configuration& frame, int a, int b);

/// Normalised so that random orientations give 1.
inline void output_dotproduct(const std::string& path, const histogram& cosines) {
  write_density(path, cosines, 2);
}

}  // namespace sheetmc
