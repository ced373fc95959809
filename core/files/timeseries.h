#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/model/chemistry.h"

namespace sheetmc {

/// The pair energies of one relation class. Each pair is booked from both of its nodes.
struct nonbondedcomponents {
  double phenyl = 0;
  double unlikecharged = 0;
  double likecharged = 0;
  double hard = 0;
};

using per_type_sums = std::array<double, type_limit>;

/// Sums over the samples since the last line of a time series, kcal/mol.
struct energycomponents {
  double backbonebonded = 0;
  double sidechainbonded = 0;
  nonbondedcomponents intrachain;
  nonbondedcomponents interchain;  ///< two chains of one leaf
  nonbondedcomponents interleaf;   ///< the two leaves of one bilayer
  nonbondedcomponents intersheet;  ///< different bilayers
  per_type_sums transferenergy{};
  per_type_sums surfaceenergy{};
};

/// Everything that is summed for a line of a time series.
struct timeseries_sums {
  energycomponents energy;
  per_type_sums typedepth{};  ///< distance beyond the nearer interface plane, Å
  double_triple boxsum;
};

struct timeseries_line {
  std::int64_t cycle = 0;
  double scale = 1;  ///< one over the number of samples
  std::int64_t elapsed = 0;
};

inline void initialize_energycomponents_nofiles(energycomponents& record) { record = {}; }

// Each appends one line of means per counted monomer and resets the sums.

/// With the classes intrachain and interchain.
void output_timeseries(const std::string& path, timeseries_sums& sums,
                       const chemistry_counts& counts, timeseries_line line);
/// With interleaf too.
void output_timeseries_leaves(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line);
/// With interleaf and intersheet too.
void output_timeseries_sheets(const std::string& path, timeseries_sums& sums,
                              const chemistry_counts& counts, timeseries_line line);

/// For a run that goes on appending lines with so many classes; see `cut_unfinished_record`.
void cut_unfinished_timeseries_line(const std::string& path, const chemistry_counts& counts,
                                    int Nclasses);

}  // namespace sheetmc
