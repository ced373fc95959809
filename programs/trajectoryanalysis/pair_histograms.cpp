/*
 * Builds pair distributions and histograms of relative orientation from pairs of nodes. The loops
 * in node_pairs.h hand over each pair once, with its nearest-image separation and its class; the
 * functions here choose a bin and add to it. Distances are normalised by the number of nodes seen,
 * orientations by the number of entries in their histogram. Bins are fixed at construction, and
 * counts add up over frames until the output functions turn them into densities.
 */
#include "programs/trajectoryanalysis/pair_histograms.h"

#include <numbers>

namespace sheetmc {
namespace {

using std::numbers::pi;

/// Nodes of each type per monomer in the alternating sequence, whatever the chains analysed.
constexpr std::array<double, Nmodelled_types> density_factors = {1, 0.5, 0.25, 0.25};

/// `measure(r)` is the size of the ring or shell at r, per unit of its thickness.
template <class Measure>
void write_gr(const std::string& path, const pair_distances& distances, pair_class relation,
              Measure measure) {
  write_bins(path, distances.bins, [&](text_buffer& line, int bin) {
    const double size = measure(distances.bins.centre(bin).value) * distances.bins.width;
    for (int a = 0; a < Nmodelled_types; ++a)
      for (int b = a; b < Nmodelled_types; ++b) {
        const double pairs = share_of(distances.counts[bin][relation][a][b], distances.nodes_seen);
        // Counts are stored under the lower type first, so an unlike pair holds both orders and
        // needs the factor 2. Types 1 and 2 give 2 * 0.5 * 0.25 = 0.25.
        const double densities = (a == b ? 1 : 2) * density_factors[a] * density_factors[b];
        // The 4 is a product of two twos: a pair is counted once but makes a neighbour for both of
        // its nodes, and there are two nodes to a monomer while the density factors are per
        // monomer.
        line << ' ' << eight_digits{4 * pairs / (densities * size)};
      }
  });
}

}  // namespace

pair_distances::pair_distances(double binwidth, const double_triple& box)
    : bins(bins_across(0, 2 * binwidth + norm(box) / 2, binwidth, "-grbinwidth", 2e6)) {
  // The extra bin must be added before the counts are sized. A box diagonal of 100 and a width of
  // 0.5 give a span of 51, so 102 bins and then 103.
  ++bins.count;
  counts.resize(bins.count);
}

void gr_fromcoord(pair_distances& distances, const configuration& frame) {
  const double width = distances.bins.width, last_bin = distances.bins.count - 1;
  for_each_pair(
      frame, [](int) { return true; },
      [&](const node_pair& pair) {
        const double bin = pair.distance() / width;
        // Drops distances that reach the last bin, which stays empty. The bins were sized for the
        // mean box, so a larger frame can have pairs beyond them. The comparison is made before
        // the conversion to int.
        if (bin >= last_bin) return;
        const auto [low, high] = std::minmax(pair.later.nodetype, pair.earlier.nodetype);
        ++distances.counts[static_cast<int>(bin)][pair.relation][low][high];
      });
  // Added once per frame, whether or not its pairs fell within the bins.
  distances.nodes_seen += frame.Nnodes();
}

void output_gr_2dnorm(const std::string& path, const pair_distances& distances,
                      pair_class relation) {
  write_gr(path, distances, relation, [](double r) { return 2 * pi * r; });
}

void output_gr_3dnorm(const std::string& path, const pair_distances& distances,
                      pair_class relation) {
  write_gr(path, distances, relation, [](double r) { return 4 * pi * r * r; });
}

bin_range cosine_bins(double binwidth) { return bins_across(-1, 2, binwidth, "-dpbinwidth"); }

pair_orientations::pair_orientations(double binwidth, bool keep_sign) : is_signed(keep_sign) {
  const auto blank = [&](double limit) {
    // Without signs, sums and differences need twice the range: a width of 0.01 gives 100 bins for
    // the normals and 200 for these.
    return histogram(is_signed ? cosine_bins(binwidth)
                               : bins_across(0, limit, binwidth, "-dpbinwidth"));
  };
  normals.fill(blank(1));
  sums.fill(blank(2));
  differences.fill(blank(2));
}

void dotproducthistoalltypes(pair_orientations& orientations, const configuration& frame,
                             int nodetype, const by_pair_class<double>& cuts) {
  for_each_close_pair(frame, nodetype, cuts, [&](const node_pair& pair) {
    const auto add = [&](by_pair_class<histogram>& histograms, double value, double limit) {
      histograms[pair.relation].add_bounded(orientations.is_signed ? value : std::abs(value),
                                            limit);
    };
    // Both cosines use the same separation vector. Values of 0.8 and 0.6 give a sum of 1.4 and a
    // difference of 0.2; with the nodes in the other order they are -0.6 and -0.8, giving -1.4 and
    // 0.2. Absolute values thus do not depend on the order of the nodes.
    const double later = pair.along_separation(pair.later);
    const double earlier = pair.along_separation(pair.earlier);
    add(orientations.normals, pair.cosine(), 1);
    add(orientations.sums, later + earlier, 2);
    add(orientations.differences, later - earlier, 2);
  });
}

void output_unsigned_dotproduct_severaltypes(const std::string& path,
                                             const by_pair_class<histogram>& histograms,
                                             double divisor) {
  // The three histograms were filled from one blank, so the bins of the first fit them all.
  // Columns follow the order of pair_class.
  write_bins(path, histograms[0].bins, [&](text_buffer& line, int bin) {
    for (const histogram& values : histograms)
      line << ' ' << decimals{values.density(bin) / divisor, 8};
  });
}

void dotproducthistodifferenttypetwoshells(orientation_shell& inner, orientation_shell& outer,
                                           const configuration& frame, int a, int b) {
  for_each_pair(
      frame, [=](int type) { return type == a || type == b; },
      [&](const node_pair& pair) {
        // The filter lets in a and b alone, so for different types the sum a + b means one of
        // each: types 2 and 3 give 5, while like pairs give 4 or 6.
        if (pair.relation != sameleaf || pair.later.nodetype + pair.earlier.nodetype != a + b)
          return;
        // The outer shell leaves out what the inner one has taken: it holds distances from the
        // inner radius up to, but not including, its own.
        if (pair.distance() < inner.radius)
          inner.cosines.add_bounded(pair.cosine());
        else if (pair.distance() < outer.radius)
          outer.cosines.add_bounded(pair.cosine());
      });
}

}  // namespace sheetmc
