// leafoffsetscan: the energy of a bilayer on a grid of offsets and distances between its leaves.

#include "core/sheets/lattice_builders.h"
#include "core/support/output_file.h"
#include "core/support/program.h"
#include "core/support/text_buffer.h"
#include "energy/components.h"
#include "energy/terms/onebody.h"
#include "programs/common/sheet_model.h"

namespace sheetmc {
namespace {

struct scan_axis {
  double first, last, step;

  // Equal ends are not empty: such an axis has one value, its first.
  bool empty() const { return last < first; }

  /// By repeated addition, so that rounding decides whether `last` itself is reached.
  template <class Visit>
  void for_each_value(Visit visit) const {
    // With first 0, last 2 and step 0.5 this visits 0, 0.5, 1, 1.5 and 2.
    double value = first;
    while (value <= last) {
      visit(value);
      value += step;
    }
  }
};

scan_axis read_axis(command_line words, const std::string& letter, const char* first,
                    const char* last) {
  const std::string step_option = '-' + letter + "space";
  const scan_axis axis = {real_option(words, ("-first" + letter).c_str(), first),
                          real_option(words, ("-last" + letter).c_str(), last),
                          real_option(words, step_option.c_str(), "0.1", must_be::positive)};
  // The difference below is the gap between neighbouring doubles at the end of the axis where that
  // gap is widest. Adding a smaller step could leave the value unchanged, and for_each_value()
  // would not end. Near 1e16 the gap is 2, so a step of 0.1 is refused there.
  const double largest = std::max(std::abs(axis.first), std::abs(axis.last));
  if (!axis.empty() && axis.step < std::nextafter(largest, infinity) - largest)
    refuse_option(step_option.c_str(), formatted("is too small to advance from -first%s to -last%s",
                                                 letter.c_str(), letter.c_str()));
  return axis;
}

void require_parameters(const system_state& state) {
  if (state.field.energy.has_onebody_terms())
    for (const node& site : state.config.nodes)
      if (!is_empty(site)) chooseonebody(state.field.energy, site.nodetype);
  require_modelled_sidechains(state.config);
}

void leafoffsetscan(command_line words) {
  sheet_model model = read_sheet_model(words, bilayer_defaults);
  model.state.field.energy.common.debyelength = read_debye_length(words);
  require_parameters(model.state);
  const scan_axis xs = read_axis(words, "x", "0", "2");
  const scan_axis ys = read_axis(words, "y", "0", "2");
  const scan_axis zs = read_axis(words, "z", "5", "20");
  // Only the symmetry is kept, since each grid point supplies its own spacing and offsets.
  const int leafsymmetry = read_leaf_stacking(words).leafsymmetry;
  const std::string path = path_option(words, "-outputfile", "0");
  const monolayer leaf = read_monolayer(words, model);
  // Without any grid point there is no energy to write, and an earlier scan must not stay behind
  // as if it were this result.
  if (xs.empty() || ys.empty() || zs.empty()) return deletefile(path);

  // The braces follow the order of leaf_stacking: z is the leaf spacing, x and y are the offset
  // fractions. Each call stacks the same unchanged leaf anew and puts the sheet into the shared
  // model, whose state therefore belongs to the point scored last.
  const auto energy_at = [&](double x, double y, double z) {
    const bilayer sheet = stack_monolayer(leaf, {z, x, y, leafsymmetry});
    initialize_periodic_bilayer(model.state.config, sheet, leafsymmetry);
    return model.score(2);
  };

  // A grid that cannot be built fails at one of its ends: find out before an earlier scan is lost.
  energy_at(xs.last, ys.last, zs.last);
  // This corner comes second, so it is the one that require_defined_energy() finds in the model.
  energy_at(xs.first, ys.first, zs.first);
  require_defined_energy(model.state);

  output_file file(path, opening::anew);
  // Here z varies slowest and y fastest, although the columns run x, y, z, energy.
  zs.for_each_value([&](double z) {
    xs.for_each_value([&](double x) {
      ys.for_each_value([&](double y) {
        text_buffer line;
        line << decimals{x, 6} << columns{'\t', {y, z, energy_at(x, y, z)}, 6} << '\n';
        file.write(line);
      });
    });
  });
  file.close();
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) {
  return sheetmc::run_program(argc, argv, sheetmc::leafoffsetscan);
}
