/*
 * Turns the words of the command line into one `analysis_settings`, each option paired with a
 * fallback text. Options that depend on each other are read together by small helpers: the layout
 * checks its node count before it is returned, and the backbone histograms derive their bins from
 * a start, a span and a width. The directory and the scattering code are checked here too, so a
 * bad one is refused before any settings are returned.
 */
#include "programs/trajectoryanalysis/settings.h"

#include <filesystem>

namespace sheetmc {
namespace {

/// Two of these ranges make a two-dimensional histogram.
constexpr double most_backbone_bins = 4000;

trajectory_layout read_layout(command_line words) {
  // A terminal monomer counts towards the length, so 28 with `-terminuscode` 1 gives chains of 29.
  const int length = int_option(words, "-chainlength", "28", 1, max_nodes / 4) +
                     (switch_option(words, "-terminuscode", "0") ? 1 : 0);
  const int Nchains = int_option(words, "-Nchains", "96", 1);
  // Dividing the limit avoids forming 2 * Nchains * length before it is known to fit. The
  // fallbacks make 2 * 96 * 28 = 5376 nodes.
  if (Nchains > max_nodes / (2 * length))
    refuse_option("-Nchains and -chainlength", "describe too many monomers");
  return {Nchains, length, int_option(words, "-leafflag", "0")};
}

std::string read_directory(command_line words) {
  std::string directory = path_option(words, "-directory", "0");
  // With an error code the test returns false instead of throwing, so a path that cannot be
  // examined is refused like a missing one.
  if (std::error_code unknown; !std::filesystem::is_directory(directory, unknown))
    refuse_option("-directory", "must be an existing directory, not " + directory);
  return directory;
}

int read_xrdcode(command_line words) {
  const int code = int_option(words, "-xrdcode", "2");
  if (code != 2 && code != 3) my_exit("haven't written code for that xrdcode");
  return code;
}

}  // namespace

analysis_settings read_analysis_settings(command_line words) {
  const auto size = [&](const char* name, const char* fallback) {
    return real_option(words, name, fallback, must_be::positive);
  };
  // Read ahead of the rest because `backbone_lengths` needs it twice, as the start and in the
  // span: 4.5 - 2 = 2.5, or 25 widths of 0.1.
  const double rbottom = real_option(words, "-rbottom", "2");
  return {
      .trajectoryfile = path_option(words, "-trajectoryfile", "0"),
      .directory = read_directory(words),
      .layout = read_layout(words),
      .mincycle = cycle_option(words, "-mincycle", "5000000"),
      .nframes = cycle_option(words, "-nframes", "1", 1),
      .doxrdallatom = switch_option(words, "-doxrdallatom", "1"),
      .dobackbone = switch_option(words, "-dobackbone", "1"),
      .dosidechain = switch_option(words, "-dosidechain", "1"),
      .dogr = switch_option(words, "-dogr", "1"),
      .dophendotproduct = switch_option(words, "-dophendotproduct", "1"),
      .dochargeddotproduct = switch_option(words, "-dochargeddotproduct", "1"),
      .doallatomxyz = switch_option(words, "-doallatomxyz", "0"),
      .xrdcode = read_xrdcode(words),
      .xrdqspace = size("-xrdqspace", "0.1"),
      .maxq = size("-maxq", "3"),
      .backbone_lengths =
          bins_across(rbottom, size("-rtop", "4.5") - rbottom, size("-rwidth", "0.1"),
                      "-rbottom, -rtop and -rwidth", most_backbone_bins),
      .backbone_cosines =
          bins_across(-1, 2, size("-dotwidth", "0.1"), "-dotwidth", most_backbone_bins),
      .grbinwidth = size("-grbinwidth", "0.05"),
      .dpbinwidth = size("-dpbinwidth", "0.05"),
      .phenthresholds = {size("-phenthresholdsamepoly", "10"),
                         size("-phenthresholdsameleaf", "6.5"),
                         size("-phenthresholdoppositeleaf", "6.5")},
      .chargedthreshold = size("-chargedthreshold", "4.5"),
      .chargedouterthreshold = size("-chargedouterthreshold", "6"),
  };
}

}  // namespace sheetmc
