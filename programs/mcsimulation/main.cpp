// mcsimulation: Metropolis Monte Carlo of chains in solution, in sheets and at interfaces.

#include <cstdio>

#include "core/support/program.h"
#include "energy/components.h"
#include "programs/mcsimulation/move_mix.h"
#include "programs/mcsimulation/recorder.h"
#include "programs/mcsimulation/starts.h"

namespace sheetmc {
namespace {

void mcsimulation(command_line words) {
  clock_seed seed;
  force_field field = read_simulation_force_field(words);
  move_settings moves = read_move_settings(words);
  const run_settings run = read_run_settings(words);

  starting_point start = make_start(words, field);
  field.energy.common.interface = start.record.interface;
  field.energy.vacuumthickness = start.record.vacuumthickness;
  if (start.fixed_box) moves.aspectfreq = 0;

  system_state state = make_system_state(std::move(start.config), field, moves.maxtranslate);
  require_defined_energy(state);
  move_mix mix(state, moves, start.zmove);

  // Whatever could be wrong with the input has been found by now, before any file is touched.
  recorder output(state, start.record, run, seed);
  for (std::int64_t done = 0; done < run.cycles; ++done) {
    mix.run_cycle();
    if (!output.end_cycle()) {
      std::puts("aborting (time)");
      return;
    }
  }
  output.write_final_restart();
}

}  // namespace
}  // namespace sheetmc

int main(int argc, char** argv) { return sheetmc::run_program(argc, argv, sheetmc::mcsimulation); }
