/*
 * Turns summed rows into tab-separated tables. Each line's sums become means, which are written as
 * they are and then, for each probe, multiplied by the weights of the pairs of types and totalled
 * by class. Text gathers in buffers on the way, so close must follow the last line, or the rest of
 * the text is not written.
 */
#include "programs/trajectoryanalysis/scattering/pattern_files.h"

#include <array>

namespace sheetmc {
namespace {

constexpr std::size_t characters_per_write = 1 << 18;

// Keeps the order of a pattern's row, t1 <= t2, so weights {1, 6} give {1, 6, 36}. Unlike pairs
// get no factor of 2 here, because add_intensities has already doubled them.
std::vector<double> pair_weights(const std::vector<double>& weights, int Ntypes) {
  std::vector<double> products;
  for (int t1 = 0; t1 < Ntypes; ++t1)
    for (int t2 = t1; t2 < Ntypes; ++t2) products.push_back(weights[t1] * weights[t2]);
  return products;
}

}  // namespace

pattern_scale allatom_scale(int Nmonomers) {
  constexpr std::string_view elements = "HCNO";
  constexpr std::array<double, 4> electrons = {1, 6, 7, 8};
  constexpr std::array<double, 4> neutron_weights = {82.02, 5.551, 11.51, 4.232};
  pattern_scale scale = {{}, {}, Nmonomers};
  // The weights follow the order of atom_elements, so that an atom's type is their index. Each
  // element must occur in "HCNO", since the position found there is used unchecked.
  for (const char element : atom_elements) {
    scale.xray.push_back(electrons[elements.find(element)]);
    scale.neutron.push_back(neutron_weights[elements.find(element)]);
  }
  return scale;
}

void pattern_files::buffered_file::end_line() {
  text << '\n';
  if (text.size() < characters_per_write) return;
  file.write(text);
  text.clear();
}

void pattern_files::buffered_file::close() {
  file.write(text);
  file.close();
}

pattern_files::pattern_files(const std::string& base, pattern_shape shape,
                             const pattern_scale& scale)
    : Nclasses_(shape.Nclasses),
      Nmonomers_(scale.Nmonomers),
      raw_(base + ".raw"),
      means_(shape.row_size()) {
  const auto add_probe = [&](const std::string& stem, const std::vector<double>& weights) {
    probes_.push_back({pair_weights(weights, shape.Ntypes), buffered_file(stem + ".weighted"),
                       buffered_file(stem + ".total")});
  };
  add_probe(base, scale.xray);
  if (!scale.neutron.empty()) add_probe(base + ".neutron", scale.neutron);
}

void pattern_files::add_line(std::span<const double> labels, std::span<const double> sums,
                             std::int64_t count) {
  text_buffer label;
  for (const double q : labels) label << (label.size() > 0 ? "\t" : "") << decimals{q, 4};

  raw_.text << label;
  for (std::size_t k = 0; k < sums.size(); ++k) {
    // An empty bin would give 0 / 0 and put NaN into the table. Otherwise a sum of 600 over 3 rows
    // and 50 monomers becomes 4.
    means_[k] = count == 0 ? 0 : sums[k] / (static_cast<double>(count) * Nmonomers_);
    raw_.text << '\t' << eight_digits{means_[k]};
  }
  raw_.end_line();

  for (weighted_files& probe : probes_) {
    // One total for each class, so a shape may have at most three classes.
    std::array<double, 3> totals{};
    probe.weighted.text << label;
    for (std::size_t pair = 0; pair < probe.weights.size(); ++pair)
      for (int c = 0; c < Nclasses_; ++c) {
        // The class runs fastest in a row: with 3 classes, pair 2 has columns 6 to 8.
        const double value = probe.weights[pair] * means_[pair * Nclasses_ + c];
        probe.weighted.text << '\t' << eight_digits{value};
        totals[c] += value;
      }
    probe.weighted.end_line();

    probe.total.text << label;
    for (int c = 0; c < Nclasses_; ++c) probe.total.text << '\t' << eight_digits{totals[c]};
    probe.total.end_line();
  }
}

void pattern_files::close() {
  raw_.close();
  for (weighted_files& probe : probes_) {
    probe.weighted.close();
    probe.total.close();
  }
}

}  // namespace sheetmc
