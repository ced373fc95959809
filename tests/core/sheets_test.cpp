/*
 * Checks the path of a sheet from template to configuration: reading and writing template files,
 * solving for side chain positions, building the second leaf, and placing chains on lattices, at
 * interfaces or in stacks. Small hand-made sheets with round numbers make the expected coordinates
 * easy to derive, while the sound and stored systems serve for comparing energies and shapes.
 * Tests that need files write them into the fixture's scratch directory, and several later steps
 * reuse a file that an earlier step of the same test left there.
 */
#include <numbers>

#include "core/model/unwrapping.h"
#include "core/sheets/lattice_builders.h"
#include "core/sheets/stored_starts.h"
#include "core/sheets/table_makers.h"
#include "core/sheets/template_file.h"
#include "tests/support/systems.h"

namespace sheetmc {
namespace {

using std::numbers::pi;
using Sheets = in_scratch_directory;

TEST_F(Sheets, TheLastLineOfATemplateFileReadsBack) {
  const bilayer sheet = sound_bilayer();
  // Cycle 0 starts the file afresh, so the stale line must vanish; the later cycle is appended,
  // which leaves exactly two lines. Its number does not fit in 32 bits.
  put_file("b", "stale\n");
  output_bilayer("b", 0, 1, {});
  output_bilayer("b", 5'000'000'000, infinity, sheet);
  EXPECT_THAT(lines_of("b"), ElementsAre(StartsWith("0\t1.00000000\t"),
                                         StartsWith("5000000000\tinf\t3.16416756\t")));

  bilayer read;
  // The comparison covers the whole structure, so the box height is set to that of the expected
  // sheet before reading.
  read.boxheight = 100;
  input_bilayer("b", read, 17, 0);
  EXPECT_EQ(read, sheet);
  // The last argument slides the rows by whole monomers: 2 adds two monomer spacings to rowshift.
  input_bilayer("b", read, 17, 2);
  EXPECT_NEAR(read.rowshift, sheet.rowshift + 2 * sheet.monomerspacing, 1e-12);

  // The target is reset first, so entries left from the file cannot hide one that was not copied.
  // With 3 the second stored entry stays blank, while with 4 below the whole sheet is copied.
  copybilayer(read = {}, 3, sheet);
  EXPECT_EQ(read.leaves[1][stored_entries[0]], sheet.leaves[1][stored_entries[0]]);
  EXPECT_EQ(read.leaves[1][stored_entries[1]], monomer_shape{});
  monolayer copy;
  copymonolayer(copy, 4, sound_monolayer());
  EXPECT_EQ(copy, sound_monolayer());
}

TEST_F(Sheets, AWrongOrDamagedTemplateIsRefused) {
  const std::string line = read_file(TEST_DATA "/monolayer.config");
  const auto failure = [](const std::string& text) {
    put_file("m", text);
    monolayer sheet;
    return failure_of([&] { input_monolayer("m", sheet, 17, 0); });
  };
  EXPECT_THAT(failure(read_file(TEST_DATA "/bilayer.config")),
              StartsWith("m:1: a monolayer template has 46"));
  EXPECT_THAT(failure(replaced(line, "3.16301377", "nan")),
              StartsWith("m:1: expected monomerspacing"));
  EXPECT_THAT(failure(replaced(line, "3.16301377", "-3")), StartsWith("m:1: the spacings"));
  EXPECT_THAT(failure(replaced(line, split(line, '\t')[9], "1.5")),
              StartsWith("m:1: expected backbonenz"));
  EXPECT_THAT(failure(""), StartsWith("m:1: "));
  for (std::size_t size = 1; size + 1 < line.size(); ++size)
    EXPECT_THAT(failure(line + line.substr(0, size)), StartsWith("m:2: ")) << size;
  EXPECT_EQ(failure(line + "\n\n") + failure(line.substr(0, line.size() - 1)), "");
  bilayer sheet;
  // The file m still holds a monolayer template from the previous check, whichever of its two
  // operands ran last.
  EXPECT_THAT(failure_of([&] { input_bilayer("m", sheet, 17, 0); }), HasSubstr("86 fields"));
}

TEST_F(Sheets, SolversPlaceEachSideChainAtItsMinimum) {
  const struct {
    int type;
    bool biased, mirrored;
    double x, z, npar, nphi;
    const char* message;
  } cases[] = {
      {1, true, false, 1.219408, 4.943991, 0, pi, ""},
      {1, true, true, -1.219408, 4.943991, 0, 0, ""},
      {2, true, true, 1.340175, 2.911484, 1, 0,
       "changing sidechainrelativepos.z from 3.060926 to 2.911484\n"},
      {2, false, false, 1.954280, 1.732517, -0.402275, 0.638650, ""},
      {3, true, false, 1.301052, 3.342639, 0.996768, 1.782594, ""},
      {3, true, true, -1.301052, 3.342639, 0.996768, 1.358999, ""},
  };
  for (const auto& c : cases) {
    bonded_params bonded;
    if (!c.biased) remove_amino_trans_bias(bonded);
    monomer_shape shape;
    EXPECT_EQ(printed_by([&] { relax_sidechain(shape, c.type, bonded, c.mirrored); }), c.message);
    EXPECT_THAT(shape.sidechainrelativepos, is_at({c.x, 0, c.z}, 2e-6));
    EXPECT_NEAR(shape.sidechainnpar, c.npar, 1e-6);
    EXPECT_NEAR(shape.sidechainnphi, c.nphi, 1e-6);
  }
}

TEST_F(Sheets, TheSecondLeafIsShiftedFlippedAndMirrored) {
  bilayer made;
  made.monomerspacing = 3;
  made.interchainspacing = 5;
  // The group {10, 1, 0.5, -1} describes the second leaf: the leaves are 10 apart, and the second
  // is moved by 1 monomer spacing (3) along x and by 0.5 interchain spacing (2.5) along y.
  create_ordered_bilayer(made, 8, {{1.5, 0.8, 1}, {10, 1, 0.5, -1}, -2, 1}, {});
  EXPECT_EQ(made.rowshift, 15);
  EXPECT_THAT(made.leaves[0][stored_entries[0]].backboneoffset, is_at({0, 0, -5.5}));
  EXPECT_THAT(made.leaves[1][stored_entries[3]].backboneoffset, is_at({3, 2.5, 7}));
  EXPECT_EQ(made.leaves[1][stored_entries[3]].backbonephi, pi - 1);

  monolayer source{made, {}};
  // Stacking first subtracts the reference entry's offset, so {2, 3, 4} becomes {1, 2, 3}. The
  // first leaf then moves down by 5, to z = -2. The second is mirrored in x and z and shifted,
  // which gives -1 + 3 = 2, 2 + 2.5 = 4.5 and -3 + 5 = 2; its angles turn into pi minus the angle.
  source.leaves[0][reference_entry].backboneoffset = {1, 1, 1};
  source.leaves[0][stored_entries[2]] = {{2, 3, 4}, 0.5, 1, {1, 2, 3}, 0.25, 2};
  const bilayer stacked = stack_monolayer(source, {10, 1, 0.5, -1});
  EXPECT_EQ(stacked.leaves[0][stored_entries[2]],
            (monomer_shape{{1, 2, -2}, 0.5, 1, {1, 2, 3}, 0.25, 2}));
  EXPECT_EQ(stacked.leaves[1][stored_entries[2]],
            (monomer_shape{{2, 4.5, 2}, 0.5, pi - 1, {-1, 2, 3}, 0.25, pi - 2}));
}

/// Upright monomers on their lattice points, with the side chain at (1, 2, 3) in the local frame.
template <class Sheet>
Sheet plain_sheet() {
  // Monomers are 3.5 apart along a chain and chains 4.5 apart, in a box 100 high. A chain of 8
  // takes 8 * 3.5 + 1 = 29 along x.
  Sheet sheet{{3.5, 4.5, 1, 16.25, 100}, {}};
  for (shape_table& leaf : sheet.leaves)
    for (const table_entry entry : stored_entries) leaf[entry] = {{}, 1, 0, {1, 2, 3}, 0, 0};
  return sheet;
}

TEST_F(Sheets, EachBuilderPutsAChainWhereItsLayoutSays) {
  const auto mono = plain_sheet<monolayer>();
  const auto bi = plain_sheet<bilayer>();
  const polymer_config chain = {mono.leaves[0], 3.5};
  const energy_params slab = slab_field().energy;
  // Both concentrations are chosen for a box of 100 cubed: 8 chains in 1e6 cubic angstroms, and 8
  // * 8 = 64 monomers in the same volume.
  const double molar = 8 / (1e6 * per_cubic_angstrom_in_one_molar), density = 64e-6;
  configuration c;
  // The first monomer of the last of 8 chains of 8: its position, its n.z and its leaf.
  const struct {
    std::function<void()> build;
    double_triple box, r;
    int nz, leaf;
  } cases[] = {
      {[&] { initialize_periodic_monolayer(c, mono, slab); },
       {29, 36, 100},
       {16.75, 33.75, 90},
       -1,
       0},
      {[&] { initialize_periodic_monolayer_xchains(c, mono, 2, slab); },
       {58, 18, 100},
       {31.25, 15.75, 90},
       -1,
       0},
      {[&] { initialize_periodic_bilayer(c, bi, 1); }, {29, 18, 100}, {16.75, 15.75, 50}, 1, 0},
      {[&] { initialize_periodic_bilayer_xchains(c, bi, -1, 2); },
       {58, 9, 100},
       {1.25, 6.75, 50},
       1,
       1},
      {[&] { initialize_bilayer_fragment(c, bi, 1, 2, molar); },
       {100, 100, 100},
       {52.25, 52.25, 50},
       1,
       1},
      {[&] { initialize_2dlattice_fromconfig(c, chain, density, {}); },
       {100, 100, 100},
       {36, 250. / 3, 50},
       -1,
       0},
      {[&] { initialize_2dxylattice_fromconfig(c, chain, density, slab); },
       {100, 100, 100},
       {250. / 3 - 14, 50, 90},
       -1,
       0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(&expected - cases);
    c = chains_of("1 0 8 8 1 2 3");
    expected.build();
    EXPECT_THAT(c.box_dimension, is_at(expected.box));
    EXPECT_THAT(c.backbone(7, 0).r, is_at(expected.r));
    EXPECT_EQ(c.backbone(7, 0).n.z, expected.nz);
    // Neighbouring monomers face opposite ways, so the second one must have the reverse n.z.
    EXPECT_EQ(c.backbone(7, 1).n.z, -expected.nz);
    // The side chain's height follows the sign of n.z, while its x and y displacements are the
    // same for both signs.
    EXPECT_THAT(c.separation(c.backbone(7, 0), c.sidechain(7, 0)),
                is_at({1, -2, 3.0 * expected.nz}));
    EXPECT_EQ(c.sidechain(7, 0).leafid, expected.leaf);
  }
}

TEST_F(Sheets, TheLastChargedTypeCarriesOverToPhenylsTerminiAndTheNextChain) {
  auto sheet = plain_sheet<monolayer>();
  // Each stored entry gets its own index as its height, so the heights read back below tell which
  // entry a monomer was given.
  for (int k = 0; k < 4; ++k) sheet.leaves[0][stored_entries[k]].backboneoffset.z = k;
  configuration config = chains_of("1 2 2 2 1 1 3 1", 1);
  initialize_periodic_monolayer(config, sheet, slab_field().energy);
  numbers entries;
  for (int i = 0; i < config.Nnodes(); i += 2) entries.push_back(config.nodes[i].r.z - 90);
  // Both chains are phenyl, carboxyl, terminus. The first phenyl comes before any carboxyl and
  // takes entry 0. The carboxyl takes entry 3 and so does the terminus after it. The second
  // chain's phenyl then takes entry 1, because the carboxyl of the first chain is still
  // remembered.
  EXPECT_THAT(entries, ElementsAre(0, 3, 3, 1, 3, 3));
}

TEST_F(Sheets, BuildersRefuseWhatTheyCannotPlace) {
  auto sheet = plain_sheet<bilayer>();
  // The lambda holds the sheet by reference, so the change made to it further down reaches the
  // last call.
  const auto failure = [&](const char* words, int xchains, double molarity = 1e-4) {
    configuration config = chains_of(words);
    return failure_of([&] { initialize_bilayer_fragment(config, sheet, 1, xchains, molarity); });
  };
  EXPECT_EQ(failure("1 0 3 8 1 2 3", 1), "Nchains not divisible by 2!\n");
  // Six chains leave three for each leaf, which cannot fill rows of two.
  EXPECT_THAT(failure("1 0 6 8 1 2 3", 2), StartsWith("-xchains 2 does not fill"));
  EXPECT_EQ(failure("1 0 6 8 1 2 3", 1, 10), "molarity too high; sheet doesn't fit\n\n");
  EXPECT_THAT(failure("1 0 6 8 1 2 3", 1, 1e-300), StartsWith("the box would be"));
  sheet.leaves[1][reference_entry].backbonenz = 0;  // n along the chain: there is no local frame
  // Chains 0 to 2 do not use the damaged leaf, so chain 3 is the first to fail.
  EXPECT_THAT(failure("1 0 6 8 1 2 3", 1),
              StartsWith("monomer 1 of chain 3 has no usable position"));
}

TEST_F(Sheets, TwoInterfacesHoldAMonolayerAndItsMirrorImage) {
  const force_field field = slab_field();
  const configuration single = monolayer_system();
  configuration both = chains_of("1 0 24 16 1 2 3", 1);
  initialize_periodic_monolayer_xchains_bothinterfaces(both, sound_monolayer(), 1, field.energy);
  // The first half of the nodes must equal the single monolayer exactly. The two layers are too
  // far apart to interact, so the total energy is twice that of one.
  EXPECT_TRUE(std::ranges::equal(both.nodes_in({0, single.Nnodes()}), single.nodes));
  EXPECT_EQ(both.nodes.back().leafid, 1);
  EXPECT_NEAR(all_pairs_total(single, field), -10080.32, 0.01);
  expect_same_energy(all_pairs_total(both, field), 2 * all_pairs_total(single, field));

  configuration lone = chains_of("1 2 2 1 1 1");
  initialize_periodic_monolayer_xchains_bothinterfaces(lone, plain_sheet<monolayer>(), 1,
                                                       field.energy);
  // The interface layers lie at 90 and at its mirror height 10, and the side chains reach 3
  // outwards: 90 + 3 = 93 and 10 - 3 = 7.
  EXPECT_EQ(lone.nodes[1].r.z, 93);
  EXPECT_EQ(lone.nodes[3].r.z, 7);
}

/// One chain that is nearly as long as its box and crosses a face.
configuration store_long_chain(int interface) {
  const char* const words = "1 0 1 28 1 2 3";
  configuration config = chains_of(words, 1);
  initialize_periodic_monolayer_xchains(config, sound_monolayer(29), 1, slab_field().energy);
  // The chain must be unwrapped before the box shrinks, because the old box length is what joins
  // its pieces. The very large y and z keep those directions untouched, and the zero translation
  // further down wraps the sites into the new box.
  unwrap_chain(config.nodes, {config.box_dimension.x, 1e3, 1e3});
  config.box_dimension = {50, 50, 100};  // now it is nearly twice as long
  translate_all(config, {});
  store("chain", config, chemistry_of(words, 1), interface);
  return config;
}

// Compares lengths between neighbouring sites and their angles with n, which no rotation or
// translation changes, so a copy may be turned and moved freely. The loop has no other end than an
// empty slot, so the chain must have a terminus. The stored configuration must hold that one
// chain, since its nodes are indexed from 0.
void expect_same_shape(const configuration& config, int chain, const configuration& stored) {
  const auto nodes = config.chain_nodes(chain);
  for (int i = 1; !is_empty(nodes[i]); ++i) {
    const double_triple d = config.separation(nodes[i - 1], nodes[i]);
    const double_triple was = stored.separation(stored.nodes[i - 1], stored.nodes[i]);
    EXPECT_NEAR(norm(d), norm(was), 1e-6);
    EXPECT_NEAR(dot_product(d, nodes[i].n), dot_product(was, stored.nodes[i].n), 1e-6);
    EXPECT_EQ(nodes[i].r, wrapped(nodes[i].r, config.box_dimension));
    EXPECT_EQ(nodes[i].chainid, chain);
  }
}

TEST_F(Sheets, AnExposedChainIsWholeAndAtItsDepth) {
  const configuration stored = store_long_chain(0);
  run_record record;
  // The stored file says interface 0. The value set here must survive the reading, as the check
  // after the call shows.
  record.interface = 1;
  const configuration config = expose_input_polymer_to_interface("chain", {30, 70, 15, 24}, record);
  // The height is 30 plus 24 of vacuum, and the chain's centre ends up in the middle of the box.
  EXPECT_THAT(config.box_dimension, is_at({70, 70, 54}));
  EXPECT_THAT(com(config.nodes, config.box_dimension), is_at({35, 35, 27}));
  EXPECT_EQ(record.interface, 1);
  EXPECT_EQ(record.vacuumthickness, 24);
  expect_same_shape(config, 0, stored);
}

TEST_F(Sheets, CopiesAreWholeTurnedAndOutOfEachOthersReach) {
  for (const int interface : {0, 1}) {
    const configuration stored = store_long_chain(interface);
    run_record record;
    // With an interface the concentration is chains per area; otherwise it is molar, and
    // 6.0221415e-4 turns it into chains per cubic angstrom.
    const double concentration = interface == 1 ? 2e-5 : 3e-4;
    const configuration config =
        input_and_copy_single_polymer("chain", 6, concentration, 196, record);
    const double_triple box = config.box_dimension;
    EXPECT_NEAR(6 / (box.x * box.y * (interface == 1 ? 1 : box.z * 6.0221415e-4)), concentration,
                1e-15);
    EXPECT_EQ(record.counts.Npertype[phenyl_type], 6 * 14);
    for (int chain = 0; chain < 6; ++chain) expect_same_shape(config, chain, stored);
    for (const node& a : config.nodes)
      for (const node& b : config.nodes)
        ASSERT_TRUE(a.chainid == b.chainid || is_empty(a) || is_empty(b) ||
                    norm(config.separation(a, b)) >= 28);
    EXPECT_NE(config.backbone(4, 0).n.x, config.backbone(5, 0).n.x);
    // At an interface a copy keeps its stored height, whereas in the bulk it is moved along z as
    // well.
    EXPECT_EQ(std::abs(config.backbone(5, 0).r.z - stored.nodes[0].r.z) < 1e-6, interface == 1);
  }
  // The loop ended with a chain stored at an interface, so a bulk chain is stored again before the
  // molarity limits are tried.
  store_long_chain(0);
  run_record record;
  const auto failure = [&](int copies, double molarity) {
    return failure_of(
        [&] { input_and_copy_single_polymer("chain", copies, molarity, 196, record); });
  };
  EXPECT_THAT(failure(6, 1e-2), StartsWith("packing fraction="));
  EXPECT_THAT(failure(40, 8.6e-4), StartsWith("-molarity is too high"));
  EXPECT_THAT(failure(max_nodes, 1e-5), StartsWith("-Nchains must be"));
  store("chain", bilayer_system(), chemistry_of("1 0 24 16 1 2 3", 1));
  EXPECT_THAT(failure(2, 1e-5), StartsWith("inputchains=24! ("));
  EXPECT_EQ(failure_of([&] {
              expose_input_polymer_to_interface("chain", {30, 30, 15, 20}, record);
            }),
            "Nchains=24 in expose_input_polymer_to_interface!\n");
}

TEST_F(Sheets, StacksAreWholeWhereverTheStoredSheetsLie) {
  const double single = all_pairs_total(bilayer_system(), {});
  // The pairs include sheets that straddle the top or bottom face, such as a middle at 98 in a box
  // of 100. Copying such a sheet without joining it first would tear it apart.
  for (const auto& [boxheight, middle] : {std::pair(100, 50), {100, 98}, {34, 17}, {30, 2}}) {
    store("sheet", bilayer_in_box(boxheight, middle), chemistry_of("1 0 24 16 1 2 3", 1));
    run_record record;
    configuration stack = input_coords_and_replicate_stacks("sheet", 2, {3, 0, 60}, 4.12, record);
    EXPECT_EQ(stack.box_dimension.z, 120);
    EXPECT_THAT(stack.backbone(24, 0).r,
                is_at(wrapped(stack.nodes[0].r + double_triple{3, 0, 60}, stack.box_dimension)));
    // The two bilayers are 60 apart, out of each other's reach, so the energy must be exactly
    // additive.
    EXPECT_NEAR(all_pairs_total(stack, {}), 2 * single, 1e-3);

    // Now the height half a box from the stack's mean falls inside its second bilayer.
    for (node& site : stack.nodes) site.r.z = wrapped(site.r.z - 9 * bilayer_of(site), 120);
    output_coords("stack", stack, record);
    stack = input_coords_and_replicate_stacks("stack", 2, {0, 0, 170}, 4.12, record);
    // Replicating a stack of two gives four bilayers, so the leaves are numbered 0 to 7.
    EXPECT_EQ(stack.nodes.back().leafid, 7);
    EXPECT_EQ(record.counts.Ncounted, 4 * 24 * 16);
    EXPECT_NEAR(all_pairs_total(stack, {}), 4 * single, 1e-3);
    EXPECT_THAT(printed_by([&] {
                  input_coords_and_replicate_stacks("sheet", 2, {0, 0, 20}, 4.12, record);
                }),
                testing::MatchesRegex("max displacement 2\\*1[0-9.]+\\+4.120000=.*\n"
                                      "intersheet z displacement 20.000000 not bigger than .*!\n"));
  }
}

}  // namespace
}  // namespace sheetmc
