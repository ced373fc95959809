/*
 * Collects distributions of the bond lengths and angles along the backbone and of the side chain
 * positions, and writes them as densities. The two halves treat stray values differently: a
 * backbone value outside its bins ends the run, while a side chain value outside its bins still
 * counts as an entry. Counts add up over frames until they are written. Writing clears the
 * backbone histograms but leaves those of the side chains as they are.
 */
#include "programs/trajectoryanalysis/geometry_histograms.h"

#include "core/model/local_geometry.h"

namespace sheetmc {
namespace {

// The bounds in the message are the first and last valid bins, both allowed: 100 bins print as (0,
// 99).
std::string out_of_range(const char* quantity, int bin, const bin_range& bins) {
  return formatted("%sbin=%i not in (0, %i)", quantity, bin, bins.count - 1);
}

/// Returns the bin.
int add_cosine(histogram& values, double cosine, const char* quantity) {
  const int bin = values.bins.index_of(cosine);
  // The returned bin also indexes the two-dimensional tables, whose add_to_bin has no range check,
  // so a bad one must not get past here. Bins are half-open, so they have to extend beyond 1 for a
  // cosine of exactly 1 to have a bin.
  if (!values.bins.contains(bin)) my_exit(out_of_range(quantity, bin, values.bins));
  values.add_to_bin(bin);
  return bin;
}

/// Returns the bin.
int add_length(histogram& values, const bond& b, const double_triple& box) {
  const int bin = values.bins.index_of(b.normr);
  if (!values.bins.contains(bin))
    my_exit(out_of_range("rright", bin, values.bins) +
            formatted("\nrright=(%f, %f, %f)\nrrightnorm=%f\nbox_dimension (%f, %f, %f)",
                      b.direction.x, b.direction.y, b.direction.z, b.normr, box.x, box.y, box.z));
  values.add_to_bin(bin);
  return bin;
}

// Walks the bonds of a chain, carrying the previous bond and its bin along. A chain of 4 monomers
// gives 3 bonds and 2 bends; a chain of 1 gives nothing.
void add_chain(backbone_histograms& h, const configuration& frame, int chain) {
  bond left{};
  int left_bin = 0;
  for (int m = 0; m + 1 < frame.chainlength(chain); ++m) {
    const node& site = frame.backbone(chain, m);
    const node& next = frame.backbone(chain, m + 1);
    const bond right = bond_between(site, next, frame.box_dimension);
    const int length_bin = add_length(h.normr, right, frame.box_dimension);
    const int right_bin =
        add_cosine(h.rrightdotn, dot_product(right.direction, site.n), "rrightdotn");
    h.normr_rrightdotn.add_to_bin(length_bin, right_bin);
    // The first site has no bond to its left, so the initial values of `left` and `left_bin` are
    // not used.
    if (m > 0) {
      const int bend_bin =
          add_cosine(h.tripleproduct, tripleproduct(left, right, site.n), "tripleproduct");
      h.tripleproduct_rleftdotn.add_to_bin(bend_bin, left_bin);
      h.tripleproduct_rrightdotn.add_to_bin(bend_bin, right_bin);
    }
    // The bond now becomes the left bond of the next site, whose normal it is measured against.
    // This must come after the bend has used the old values.
    left = right;
    left_bin = add_cosine(h.rleftdotn, dot_product(left.direction, next.n), "rleftdotn");
    h.normr_rleftdotn.add_to_bin(length_bin, left_bin);
  }
}

}  // namespace

void backbone_histo(backbone_histograms& histograms, const configuration& frame) {
  for (int chain = 0; chain < frame.Nchains(); ++chain) add_chain(histograms, frame, chain);
}

void output_backbone_histo(const std::string& base, backbone_histograms& histograms) {
  write_density(base + ".normr", histograms.normr);
  write_density(base + ".rleftdotn", histograms.rleftdotn);
  write_density(base + ".rrightdotn", histograms.rrightdotn);
  write_density(base + ".tripleproduct", histograms.tripleproduct);
  write_density(base + ".normr.rleftdotn", histograms.normr_rleftdotn);
  write_density(base + ".normr.rrightdotn", histograms.normr_rrightdotn);
  write_density(base + ".tripleproduct.rleftdotn", histograms.tripleproduct_rleftdotn);
  write_density(base + ".tripleproduct.rrightdotn", histograms.tripleproduct_rrightdotn);
  // The new object is built from the two bin ranges before it is assigned, which gives empty
  // tables with the same bins.
  histograms = {histograms.lengths, histograms.cosines};
}

void sidechain_histo(sidechain_histograms& histograms, const configuration& frame) {
  // Nodes alternate: a backbone node at an even index, then its side node, which may be empty.
  for (int i = 0; i < frame.Nnodes(); i += 2) {
    const node& side = frame.nodes[i + 1];
    if (is_empty(side)) continue;
    const sidechain_coordinates c = coordinates_of(frame.nodes[i], side, frame.box_dimension);
    sidechain_histograms::of_type& h = histograms.types[side.nodetype];
    h.rparallel.add(c.rparallel);
    h.rperp.add(c.rperp);
    h.rdotn.add(c.rdotn);
    // These bins end at exactly 1, so parallel normals would get index 100; add_bounded puts them
    // into bin 99.
    h.ndotn.add_bounded(c.ndotn);
  }
}

void output_sidechain_histo(const std::string& base, const sidechain_histograms& histograms) {
  using of_type = sidechain_histograms::of_type;
  const auto write = [&](const char* suffix, histogram of_type::*quantity) {
    // The bins are the same for each type, so those of type 0 serve all columns. The columns are
    // phenyl, amino and carboxyl in that order, and a type without entries gives zeros.
    write_bins(base + suffix, (histograms.types[0].*quantity).bins,
               [&](text_buffer& line, int bin) {
                 for (const int type : {phenyl_type, amino_type, carboxyl_type})
                   line << ' ' << eight_digits{(histograms.types[type].*quantity).density(bin)};
               });
  };
  write(".rparallel", &of_type::rparallel);
  write(".rperp", &of_type::rperp);
  write(".rdotn", &of_type::rdotn);
  write(".ndotn", &of_type::ndotn);
}

}  // namespace sheetmc
