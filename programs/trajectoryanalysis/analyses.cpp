/*
 * Runs the chosen analyses over the selected frames and writes their tables. The constructor fills
 * an optional for each analysis that is switched on; add_frame and write_tables test those same
 * optionals, so a switch is read in one place. Table sizes come from the summed boxes and the
 * first frame, so the frames must have been selected beforehand. The settings are held by
 * reference and must outlive the object.
 */
#include "programs/trajectoryanalysis/analyses.h"

#include <numbers>

namespace sheetmc {
namespace {

/// In one scattering table; as text that is some 6 GB in each of three files.
constexpr double most_pattern_values = 5e8;

// Compares the total from the count that also handles types and leaves with the plain count. A
// mismatch ends the run before any frame is added to the scattering tables.
void require_matching_atom_counts(const configuration& frame) {
  std::vector<int> types, leaves;
  if (count_allatom_atoms_atomid(frame, types, leaves) != count_allatom_atoms(frame))
    my_exit("allatom count doesn't agree");
}

}  // namespace

sheet_patterns make_sheet_patterns(const analysis_settings& settings,
                                   const frame_selection& selection,
                                   const configuration& first_frame) {
  // Leaf classes are capped at three: a largest leafid of 0 gives one class, and 5 gives three,
  // not six.
  const pattern_shape shape = {Natom_types, std::min(largest_leafid(first_frame) + 1, 3)};

  // Counts the multiples of 2 pi / L up to 1.2 maxq, where L is the mean box edge. The sum of the
  // edges is truncated, not the mean: a sum of 400.7 over 10 frames gives L = 40, and with maxq =
  // 2 the result is 96 / 6.283 = 15.28, cut to 15.
  const auto lattice_points = [&](double edge_sum) {
    return std::trunc(std::trunc(edge_sum) / static_cast<double>(selection.count) * settings.maxq *
                      1.2 / (2 * std::numbers::pi));
  };
  const bool fixed_dqz = settings.xrdcode == 2;
  const double steps = std::trunc(settings.maxq / settings.xrdqspace * 1.2);
  const double nx = lattice_points(selection.boxsum.x), ny = lattice_points(selection.boxsum.y);
  const double nz = fixed_dqz ? steps : lattice_points(selection.boxsum.z);

  // In the plane the indices run from -n to n, so nx = ny = 15 needs 31 * 31 = 961 lines. The
  // largest of the three line counts is tested. The counts stay doubles until the test has passed,
  // because converting a value too large for int is undefined.
  const double lines = std::max({(2 * nx + 1) * (2 * ny + 1), nz, steps});
  if (lines * shape.row_size() > most_pattern_values)
    refuse_option("-maxq and -xrdqspace",
                  formatted("would need a scattering table of %g lines in this box", lines));
  return {shape,
          {static_cast<int>(nx), static_cast<int>(ny), static_cast<int>(nz)},
          {0, 0, fixed_dqz ? settings.xrdqspace : 0}};
}

analyses::analyses(const analysis_settings& settings, const frame_selection& selection,
                   const configuration& first_frame)
    : settings_(settings), selection_(selection), Nmonomers_(first_frame.Nmonomers()) {
  // Tested before the frames are analysed, so that an unwritable directory does not come to light
  // after the long part of the run. The name is that of a backbone table, but the test is made
  // whichever analyses are on.
  require_writable(path_of("histo") + ".normr");
  if (settings.doxrdallatom) {
    scattering_ = make_sheet_patterns(settings, selection, first_frame);
    require_matching_atom_counts(first_frame);
  }
  if (settings.dobackbone) backbone_ = {settings.backbone_lengths, settings.backbone_cosines};
  if (settings.dosidechain) sidechains_.emplace();
  if (settings.dogr) distances_.emplace(settings.grbinwidth, selection.mean_box());
  if (settings.dophendotproduct) phenyls_.emplace(settings.dpbinwidth);
  if (settings.dochargeddotproduct) {
    // Both shells start from the same empty bins and differ in their radius.
    const histogram blank(cosine_bins(settings.dpbinwidth));
    charged_ = {{settings.chargedthreshold, blank}, {settings.chargedouterthreshold, blank}};
  }
}

void analyses::add_frame(const configuration& frame) {
  if (scattering_)
    poormansxrd_fromcoord_bin_leafid_allatom_no3d_resolutionlimited(*scattering_, frame);
  if (backbone_) backbone_histo(*backbone_, frame);
  if (sidechains_) sidechain_histo(*sidechains_, frame);
  if (distances_) gr_fromcoord(*distances_, frame);
  if (phenyls_) dotproducthistoalltypes(*phenyls_, frame, phenyl_type, settings_.phenthresholds);
  if (charged_)
    dotproducthistodifferenttypetwoshells(charged_->inner, charged_->outer, frame, amino_type,
                                          carboxyl_type);
}

// Call this once, after the last frame: output_backbone_histo empties its histograms as it writes
// them, so a second call would replace those files with zeros.
void analyses::write_tables() {
  if (backbone_) output_backbone_histo(path_of("histo"), *backbone_);
  if (sidechains_) output_sidechain_histo(path_of("sidehisto"), *sidechains_);
  if (scattering_) {
    const std::string base = path_of("xrd.allatom");
    const pattern_scale scale = allatom_scale(Nmonomers_);
    output_2d_xrd_leaves_resolutionlimited_andradav(base + ".faceon", *scattering_,
                                                    settings_.xrdqspace, scale);
    output_1d_xrd_leaves_resolutionlimited(base + ".transverse", *scattering_, scale);
  }
  if (distances_) write_pair_distributions(*distances_);
  if (phenyls_) {
    output_unsigned_dotproduct_severaltypes(path_of("phenhisto"), phenyls_->normals, 1);
    // Sums and differences of two cosines can reach 2 in size where a single cosine reaches 1;
    // their densities are written halved.
    output_unsigned_dotproduct_severaltypes(path_of("phenmixedaddhisto"), phenyls_->sums, 2);
    output_unsigned_dotproduct_severaltypes(path_of("phenmixedsubtracthisto"),
                                            phenyls_->differences, 2);
  }
  if (charged_) {
    output_dotproduct(path_of("chargedhisto"), charged_->inner.cosines);
    output_dotproduct(path_of("chargedouterhisto"), charged_->outer.cosines);
  }
}

void analyses::write_pair_distributions(const pair_distances& distances) const {
  // The names stand in the order of the pair_class enumerators, which index them.
  constexpr by_pair_class<const char*> names = {".samepoly", ".sameleaf", ".oppositeleaf"};
  for (const pair_class relation : {samepoly, sameleaf, oppositeleaf}) {
    const std::string base = path_of("gr") + names[relation];
    output_gr_3dnorm(base + ".3dnorm", distances, relation);
    output_gr_2dnorm(base + ".2dnorm", distances, relation);
  }
}

// With directory `out` and cycles 0 to 500, the kind `gr` gives `out/gr.0-500`, to which the
// writers append suffixes such as `.samepoly.3dnorm`.
std::string analyses::path_of(const char* kind) const {
  return settings_.directory + '/' + kind + '.' + std::to_string(selection_.first_cycle) + '-' +
         std::to_string(selection_.last_cycle);
}

}  // namespace sheetmc
