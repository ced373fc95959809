#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/support/output_file.h"
#include "core/support/text_buffer.h"
#include "programs/trajectoryanalysis/scattering/structure_factor.h"

namespace sheetmc {

/// What turns a pattern's sums into the tables.
struct pattern_scale {
  std::vector<double> xray;     ///< the weight of each type
  std::vector<double> neutron;  ///< likewise; empty for no neutron files
  int Nmonomers;                ///< every value is per monomer

  pattern_scale xray_only() const { return {xray, {}, Nmonomers}; }
};

/// The weights of the reconstruction's atom types.
pattern_scale allatom_scale(int Nmonomers);

/// The files of one pattern: "<base>.raw", ".weighted" and ".total", and for neutrons
/// ".neutron.weighted" and ".neutron.total".
class pattern_files {
 public:
  pattern_files(const std::string& base, pattern_shape shape, const pattern_scale& scale);

  /// One line in each file: the components of q in `labels`, then the mean of `count` summed rows,
  /// which is 0 if there were none.
  void add_line(std::span<const double> labels, std::span<const double> sums, std::int64_t count);

  void close();

 private:
  /// Hands on whole lines, many at a time.
  struct buffered_file {
    explicit buffered_file(const std::string& path) : file(path, opening::anew) {}
    void end_line();
    void close();

    output_file file;
    text_buffer text;
  };

  struct weighted_files {
    std::vector<double> weights;  ///< by pair of types
    buffered_file weighted, total;
  };

  int Nclasses_;
  int Nmonomers_;
  buffered_file raw_;
  std::vector<weighted_files> probes_;
  std::vector<double> means_;
};

}  // namespace sheetmc
