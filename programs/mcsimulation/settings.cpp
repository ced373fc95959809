/*
 * Reads the options of a simulation into a force field, the move settings and the run settings.
 * Bounds are checked during reading, because later code divides by several of these values or
 * takes remainders with them. Options that depend on a switch are read only when it is on, and the
 * fields they would fill stay zero or empty otherwise.
 */
#include "programs/mcsimulation/settings.h"

#include "programs/common/energy_options.h"

namespace sheetmc {
namespace {

pressure read_pressure(command_line words) {
  const pressure load = {int_option(words, "-pressuretype", "0", 0, Npressuretypes - 1),
                         real_option(words, "-surfacepressure", "0"),
                         real_option(words, "-ypressure", "0"),
                         real_option(words, "-normalforceperunitarea", "0")};
  // A normal force of zero, the default, passes with every pressure type; a nonzero one with type
  // 3, for example, ends the run.
  if (load.normalforceperunitarea != 0 && load.pressuretype != 0 && load.pressuretype != 7)
    my_exit("normal force only set up for pressuretype 0 or 7");
  return load;
}

// The lower bound of 1 matters: the schedule uses both numbers as divisors.
sampling read_sampling(command_line words, const char* calccycle, const char* calcsperoutput) {
  return {cycle_option(words, "-calccycle", calccycle, 1),
          cycle_option(words, "-calcsperoutput", calcsperoutput, 1)};
}

}  // namespace

force_field read_simulation_force_field(command_line words) {
  force_field field = read_force_field(words, {"14.1151", "0", "40"});
  field.energy.common.debyelength = read_debye_length(words);
  // This must follow read_force_field(), whose two backbone energies it overwrites.
  if (switch_option(words, "-glycinebackbone", "0")) {
    field.energy.onebody[backbone_type].transferenergy = 150;
    field.energy.onebody[backbone_type].surfaceenergy = 0;
  }
  return field;
}

move_settings read_move_settings(command_line words) {
  // Negative amounts are refused; as a frequency, one would become a negative probability in
  // per_attempt_shares().
  const auto amount = [&](const char* name, const char* fallback) {
    return real_option(words, name, fallback, must_be::not_negative);
  };
  const bool dovmmc = switch_option(words, "-dovmmc", "0");
  // `-maxsurgery` must be at least 1 because per_attempt_shares() divides by it, even when the
  // surgery frequency is 0.
  return {
      .kT = read_kT(words),
      .load = read_pressure(words),
      .maxtranslate = amount("-maxtranslate", "0.4"),
      .maxrotate = amount("-maxrotate", "0.8"),
      .maxlogaspect = amount("-maxlogaspect", "0.002"),
      .translatefreq = amount("-translatefreq", "0.5"),
      .aspectfreq = amount("-aspectfreq", "0.15"),
      .wholepolymertranslatefreq = amount("-wholepolymertranslatefreq", "0"),
      .wholepolymerrotatefreq = amount("-wholepolymerrotatefreq", "0"),
      .wholebilayertranslatefreq = amount("-wholebilayertranslatefreq", "0"),
      .shiftbilayergapfreq = amount("-shiftbilayergapfreq", "0"),
      .reptatefreq = amount("-reptatefreq", "0"),
      .surgeryfreq = amount("-surgeryfreq", "0"),
      .maxsurgery = int_option(words, "-maxsurgery", "1", 1),
      .pullforce = switch_option(words, "-pulling", "0")
                       ? std::optional(real_option(words, "-pullforce", "0"))
                       : std::nullopt,
      .dovmmc = dovmmc,
      .maxrotatevmmc = amount("-maxrotatevmmc", "0.8"),
      .maxrforvmmc = amount("-maxrforvmmc", "8"),
      .maxneighbors = dovmmc ? int_option(words, "-maxneighbors", "50", 1) : 0,
      .maxfrustratedlinks = dovmmc ? int_option(words, "-maxfrustratedlinks", "20") : 0,
  };
}

run_settings read_run_settings(command_line words) {
  // Both are looked up and their values dropped, so neither changes the run.
  for (const char* without_effect : {"-qvals", "-qspace"}) loadparam(words, without_effect, "0");
  // `-pulling` is read here with the same default as in read_move_settings(), so a pull force and
  // a pull schedule are present together or not at all. The movie cycle is at least 1 because it
  // serves as a divisor. Hours become whole seconds: 0.5 gives 1800, and the default 0 sets no
  // limit.
  return {
      .base = path_option(words, "-base", "../output"),
      .cycles = cycle_option(words, "-cycles", "1000000"),
      .energy = read_sampling(words, "100", "10"),
      .pull = switch_option(words, "-pulling", "0")
                  ? std::optional(read_sampling(words, "10", "100"))
                  : std::nullopt,
      .moviecycle = cycle_option(words, "-moviecycle", "100000", 1),
      .max_seconds = std::trunc(3600 * real_option(words, "-maxhours", "0")),
  };
}

}  // namespace sheetmc
