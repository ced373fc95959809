/*
 * Builds the configuration from which a simulation starts, with its run record and the flags for a
 * fixed box and for moves along z. The value of `-ictype` selects one method: zero or less
 * continues a stored run, and a positive one makes a new start in bulk or at an interface. Some
 * methods first make chains from the chemistry options and then place them with a template or on a
 * lattice; others take the chains from the input file. All work on one shared result, which is
 * moved out at the end, so a builder serves for a single build.
 */
#include "programs/mcsimulation/starts.h"

#include "core/sheets/lattice_builders.h"
#include "core/sheets/stored_starts.h"
#include "core/sheets/template_file.h"
#include "programs/common/energy_options.h"
#include "programs/common/template_options.h"

namespace sheetmc {
namespace {

/// One method for each kind of start.
class start_builder {
 public:
  // The density and the molarity are read for every kind of start, so a value that is not positive
  // is refused even where it would not be used.
  start_builder(command_line words, const force_field& field)
      : words_(words),
        field_(field),
        inputfile_(loadparam(words, "-inputfile", "0").s),
        density_(real_option(words, "-density", "0.001", must_be::positive)),
        molarity_(real_option(words, "-molarity", "0.00002", must_be::positive)) {
    // These are first values only: the methods that read a configuration file pass the record to
    // its reader, and the caller copies both fields from the record back to its force field
    // afterwards.
    start_.record.interface = field.energy.common.interface;
    start_.record.vacuumthickness = field.energy.vacuumthickness;
  }

  starting_point build() {
    // There is no lower limit, since every value up to 0 means the same: continue.
    const int ictype = int_option(words_, "-ictype", "0", std::numeric_limits<int>::min(), 7);
    if (ictype <= 0) {
      continue_run();
    } else {
      start_.record.interface == 0 ? start_in_bulk(ictype) : start_at_interface(ictype);
      // Cleared after the start is made, because some methods hand the record to a file reader; a
      // new run must not take over the cycle count of its source.
      start_.record.counters = {};
    }
    // Tested after the start is made, when the record holds its final interface. Every bulk system
    // gets the flag; at an interface only exposed_chain() sets it.
    if (start_.record.interface == 0) start_.zmove = true;
    // This covers chains that came from a file; make_chains() has already checked its own.
    require_modelled_sidechains(start_.config);
    return std::move(start_);
  }

 private:
  // clang-format off
  void start_in_bulk(int ictype) {
    // The values 1 to 7 arrive here, so the default case catches only 2.
    switch (ictype) {
      case 1: return chains_on_grid();
      case 3: return bilayer_from_file();
      case 4: return copies_of_chain();
      case 5: return bilayer_fragment();
      case 6: return ordered_bilayer();
      case 7: return stack_of_sheets();
      default: refuse_option("-ictype", "2 is a monolayer and needs -interface 1");
    }
  }

  void start_at_interface(int ictype) {
    // Of the values 1 to 7, only 1 and 5 have no start at an interface and end the run.
    switch (ictype) {
      case 2: return monolayer_from_file();
      case 3: return bilayer_from_file();
      case 4: return two_monolayers();
      case 6: return chains_on_surface();
      case 7: return exposed_chain();
      default: my_exit(formatted("not expecting interface 1, ictype %i", ictype));
    }
  }
  // clang-format on

  void continue_run() {
    const auto read =
        switch_option(words_, "-inputflag", "0") ? input_coords_v0_bilayer : input_coords;
    start_.config = read(inputfile_, start_.record);
    // The resets must follow the reading, which fills the record. `-reset` clears all counters,
    // while `-resetframe` keeps the cycle count and the elapsed time.
    if (switch_option(words_, "-reset", "0")) start_.record.counters = {};
    if (switch_option(words_, "-resetframe", "0")) start_.record.counters.frame = 0;
    // A fixed box makes the caller set the frequency of aspect moves to 0, whatever the options
    // say.
    start_.fixed_box = start_.config.Nchains() == 1;
  }

  void chains_on_grid() {
    make_chains();
    initialize_2dlattice_fromconfig(start_.config, straight_chain({}, "3.35341", 0), density_,
                                    field_.energy);
    start_.fixed_box = true;
  }

  void chains_on_surface() {
    make_chains();
    // The height comes from the force field and has no option here, unlike the pose and the
    // spacing, for which this start only brings its own defaults.
    const double phenyl_height = field_.energy.onebody[phenyl_type].surfaceoffset;
    initialize_2dxylattice_fromconfig(start_.config,
                                      straight_chain({"1.5", "1", "0"}, "3.5", phenyl_height),
                                      density_, field_.energy);
  }

  void monolayer_from_file() {
    make_chains();
    initialize_periodic_monolayer_xchains(start_.config, stored_monolayer(), xchains(),
                                          field_.energy);
  }

  void two_monolayers() {
    make_chains();
    // Chains of one monomer do not use the input file: their sheet is computed from the force
    // field.
    const monolayer sheet =
        start_.config.chainlength(0) >= 2 ? stored_monolayer() : lone_monomers();
    initialize_periodic_monolayer_xchains_bothinterfaces(start_.config, sheet, xchains(),
                                                         field_.energy);
  }

  void bilayer_from_file() {
    make_chains();
    auto sheet = blank_template<bilayer>();
    input_bilayer(inputfile_, sheet, first_length_, residueshift());
    initialize_periodic_bilayer_xchains(start_.config, sheet, 1, xchains());
  }

  void bilayer_fragment() {
    make_chains();
    // Not a blank_template(): `-boxheight` and `-phenylcode` are not read for a fragment, and its
    // residue shift is fixed at 0.
    bilayer sheet;
    input_bilayer(inputfile_, sheet, first_length_, 0);
    initialize_bilayer_fragment(start_.config, sheet, 1, xchains(), molarity_);
    start_.fixed_box = true;
  }

  void ordered_bilayer() {
    make_chains();
    auto sheet = blank_template<bilayer>();
    // These three lengths must be in the sheet before create_ordered_bilayer() receives it to work
    // out the rest.
    sheet.monomerspacing = real_option(words_, "-monomerspacing", "3.07739", must_be::positive);
    sheet.interchainspacing = real_option(words_, "-interchainspacing", "4.5", must_be::positive);
    sheet.monomeroffsetfraction = real_option(words_, "-monomeroffsetfraction", "1");
    const ordered_bilayer_recipe recipe = {
        read_backbone_pose(words_, {"1.58157", "0.87455", "3.14159"}), read_leaf_stacking(words_),
        real_option(words_, "-chargedbackbonezoffset", "-2"), residueshift()};
    create_ordered_bilayer(sheet, first_length_, recipe, field_.bonded);
    // The symmetry passed here must be the one that the sheet was created with; a bilayer from a
    // file is placed with 1 instead.
    initialize_periodic_bilayer_xchains(start_.config, sheet, recipe.stacking.leafsymmetry,
                                        xchains());
  }

  void copies_of_chain() {
    // No make_chains() here: the chains come from the input file, so the chemistry options are not
    // read.
    start_.config =
        input_and_copy_single_polymer(inputfile_, int_option(words_, "-Nchains", "1", 1), molarity_,
                                      field_.energy.cutoffsquared, start_.record);
    start_.fixed_box = true;
  }

  void stack_of_sheets() {
    const double_triple stack = {real_option(words_, "-stackx", "0"),
                                 real_option(words_, "-stacky", "0"),
                                 real_option(words_, "-stackz", "40")};
    start_.config =
        input_coords_and_replicate_stacks(inputfile_, int_option(words_, "-replicates", "2", 1),
                                          stack, field_.energy.largest_diameter(), start_.record);
  }

  void exposed_chain() {
    const exposure slab = {real_option(words_, "-height", "30", must_be::positive),
                           real_option(words_, "-width", "30", must_be::positive),
                           real_option(words_, "-depth", "15"), field_.energy.vacuumthickness};
    start_.config = expose_input_polymer_to_interface(inputfile_, slab, start_.record);
    // The only start at an interface that allows moves along z.
    start_.fixed_box = start_.zmove = true;
  }

  void make_chains() {
    const chemistry chains = read_chemistry(words_);
    start_.config = associate_chains_and_nodes(chains, field_.bonded);
    require_modelled_sidechains(start_.config);  // the builders cannot place any other
    start_.record.counts = chains.counts;
    // Template readers get this length, so make_chains() has to run before any of them; with
    // several kinds of chain, only the first kind counts.
    first_length_ = chains.kinds.front().length();
  }

  int xchains() const { return int_option(words_, "-xchains", "1", 1); }
  double residueshift() const { return real_option(words_, "-residueshift", "0"); }

  template <class Sheet>
  Sheet blank_template() const {
    Sheet sheet;
    read_template_scalars(words_, sheet);
    return sheet;
  }

  // The callers share the options but not the defaults: `-monomerspacing` falls back to 3.35341 on
  // the grid and to 3.5 on the surface.
  polymer_config straight_chain(const pose_defaults& pose, const char* spacing,
                                double height) const {
    return {initialize_polymer_config(read_backbone_pose(words_, pose), height, field_.bonded),
            real_option(words_, "-monomerspacing", spacing, must_be::positive)};
  }

  monolayer stored_monolayer() const {
    auto sheet = blank_template<monolayer>();
    // Chains of one or two monomers get no row shift; from three on, the template keeps its own
    // value. The choice is made before input_monolayer() receives the sheet.
    if (start_.config.chainlength(0) <= 2) sheet.rowshiftfraction = 0;
    input_monolayer(inputfile_, sheet, first_length_, residueshift());
    return sheet;
  }

  /// Upright phenyl monomers, ring to ring along x and backbone to backbone along y.
  monolayer lone_monomers() const {
    const energy_params& params = field_.energy;
    auto sheet = blank_template<monolayer>();
    // A backbone radius of 2 and a ring sigma of 5 give a monomer spacing of 4, an interchain
    // spacing of 4.1 and a period of 5. The terminus spacing is then 1, so that it and the monomer
    // spacing add up to the period.
    sheet.monomerspacing = 2 * params.backboneradius;
    sheet.interchainspacing = 2 * params.backboneradius + 0.1;
    sheet.chainperiod = params.phenyl.vacuumsigma;
    sheet.terminusspacing = sheet.chainperiod - sheet.monomerspacing;
    monomer_shape& shape = sheet.leaves[0][reference_entry];
    shape.backboneoffset.z = params.common.transferwidth;
    // The first of these is a cosine, and 1 points the backbone along z. Position and direction
    // must be set before relax_sidechain() places the side chain on them.
    shape.backbonenz = shape.backbonephi = 1;
    relax_sidechain(shape, phenyl_type, field_.bonded);
    return sheet;
  }

  command_line words_;
  // Held by reference, so the force field must outlive the builder, as it does in make_start().
  const force_field& field_;
  std::string inputfile_;
  double density_, molarity_;
  int first_length_ = 0;  ///< of the first kind of chain
  starting_point start_;
};

}  // namespace

starting_point make_start(command_line words, const force_field& field) {
  return start_builder(words, field).build();
}

}  // namespace sheetmc
