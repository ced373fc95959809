/*
 * Turns command-line words into the force field, temperature, screening length and chemistry of a
 * run. Defaults are given as text, a few of them by the calling program, and limits are checked as
 * the options are read. The force field starts from its built-in values, and each helper then
 * overwrites its own fields of the same parameter set.
 */
#include "programs/common/energy_options.h"

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

void read_onebody_options(command_line words, energy_params& params) {
  params.onebody[backbone_type].surfaceenergy = real_option(words, "-backbonesurfaceenergy", "1.9");
  params.onebody[phenyl_type].surfaceenergy = real_option(words, "-phenylsurfaceenergy", "3.6");
  params.onebody[carboxyl_type].surfaceenergy = real_option(words, "-carboxylsurfaceenergy", "1.5");
  // One option sets both widths, so the one-body and the phenyl terms agree on the interface.
  params.onebody[phenyl_type].surfacewidth = params.phenyl.phenylinterfacewidth =
      real_option(words, "-phenylinterfacewidth", "1.6", must_be::not_negative);
}

void read_phenyl_options(command_line words, energy_params& params) {
  phenyl_params& phenyl = params.phenyl;
  phenyl.vacuumsigma = phenyl.solventsigma =
      real_option(words, "-phenylsigma", "6.2", must_be::positive);
  phenyl.phenylfactor = real_option(words, "-phenylfactor", "1.5");
  phenyl.phenylinteractioncode = int_option(words, "-phenylinteractioncode", "2");
  // The interaction code also picks the cutoff: the default of 2 takes the solvent one, while 0 or
  // less takes the vacuum one.
  params.phenylcutoffsquared =
      phenyl.phenylinteractioncode > 0 ? solvent_phenylcutoffsquared : vacuum_phenylcutoffsquared;
}

void read_charged_options(command_line words, const char* default_cutoff, energy_params& params) {
  params.amino.shift = real_option(words, "-aminoshift", "0.696");
  params.carboxyl.shift = real_option(words, "-carboxylshift", "0.151");
  // Each partner holds the root, so the product of the two gives the full factor: an option of 4
  // stores 2 and 2.
  params.amino.sqrtchargedfactor = params.carboxyl.sqrtchargedfactor =
      std::sqrt(real_option(words, "-chargedfactor", "1.", must_be::not_negative));
  // Kept squared for comparison with squared distances: 13.27 becomes about 176.1.
  params.cutoffsquared = square(real_option(words, "-cutoff", default_cutoff, must_be::positive));
}

}  // namespace

force_field read_force_field(command_line words, const energy_defaults& defaults) {
  force_field field;
  // The bias is part of the default field, so the switch works by removal when it is off.
  if (!switch_option(words, "-biasaminotrans", "1")) remove_amino_trans_bias(field.bonded);
  field.bonded.bondedfactor = real_option(words, "-bondedfactor", "1.");

  energy_params& params = field.energy;
  params.backboneradius = real_option(words, "-backboneradius", "2.05", must_be::positive);
  read_onebody_options(words, params);
  read_phenyl_options(words, params);
  read_charged_options(words, defaults.cutoff, params);
  params.common.interface = int_option(words, "-interface", defaults.interface);
  params.vacuumthickness =
      real_option(words, "-vacuumthickness", defaults.vacuumthickness, must_be::not_negative);
  // The option's own check covers only the lower bound, hence this separate upper one.
  if (params.vacuumthickness > max_length)
    refuse_option("-vacuumthickness", formatted("must be at most %g", max_length));
  return field;
}

double read_kT(command_line words) {
  return boltzmann_constant * real_option(words, "-temperature", "300", must_be::positive);
}

double read_debye_length(command_line words) {
  constexpr double eight_pi_coulomb = 8345.578052408213;
  constexpr double ions_per_cubic_angstrom = 0.0006022;  // in one molar
  const double molarity = real_option(words, "-saltmolarity", "0.2", must_be::not_negative);
  // The length falls with the root of the molarity, so 0.8 gives half the value at 0.2. A molarity
  // of 0 is accepted and gives infinity, that is, no screening.
  return std::sqrt(water_dielectric * read_kT(words) /
                   (molarity * eight_pi_coulomb * ions_per_cubic_angstrom));
}

chemistry read_chemistry(command_line words) {
  word_slots slots{};
  loadseries(words, "-chemistry", slots);
  return parse_chemistry(slots, int_option(words, "-terminuscode", "0"));
}

}  // namespace sheetmc
