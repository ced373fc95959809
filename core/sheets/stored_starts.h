#pragma once

#include <string>

#include "core/files/configuration_file.h"

// New systems made from a configuration file. Each fills `record` as `input_coords` does, with the
// counts of the new system.

namespace sheetmc {

/// A slab box with one chain in it, Å.
struct exposure {
  double height;  ///< of the solvent
  double width;
  double depth;  ///< of the chain's centre below the upper interface
  double vacuum;
};

/// The file's one chain in the middle of a new slab. If the file has no interface, the flag that
/// `record` arrives with stays in force.
configuration expose_input_polymer_to_interface(const std::string& path, const exposure& slab,
                                                run_record& record);

/// `replicates` copies of the stored sheets, each moved by `stack` from the one before. The run
/// ends unless `stack.z` leaves at least `min_gap` between them.
configuration input_coords_and_replicate_stacks(const std::string& path, int replicates,
                                                double_triple stack, double min_gap,
                                                run_record& record);

/// `Nchains` copies of the file's one chain, turned and placed at random, out of each other's
/// reach. `concentration` is in mol/L, or in chains per Å^2 if the file's interface flag is 1; the
/// copies then keep the chain's heights.
configuration input_and_copy_single_polymer(const std::string& path, int Nchains,
                                            double concentration, double cutoffsquared,
                                            run_record& record);

}  // namespace sheetmc
