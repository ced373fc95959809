/*
 * Writes the restart file and reads it back in either of two formats. Both formats share one
 * reader, which takes the words in the order in which `output_coords` writes them: box, interface,
 * counts, chain table, nodes, counters. The chain table comes before the nodes because it creates
 * them with their chain and monomer numbers, and the node lines are then checked against these. A
 * change to the order or number of columns must therefore be made in the writer and the reader
 * together.
 */
#include "core/files/configuration_file.h"

#include <algorithm>
#include <limits>

#include "core/support/output_file.h"
#include "core/support/text_buffer.h"

namespace sheetmc {
namespace {

constexpr int places = 8;
constexpr int any_int = std::numeric_limits<int>::max();

/// Wide enough for orientations typed by hand with two decimals.
constexpr double unit_length_tolerance = 0.02;

enum class file_format { current, without_leafid };

struct system_size {
  int Nnodes, Nchains;
};

// Fills `counts` and returns the two sizes that bound what follows. A monomer is a backbone node
// and a side-chain node, hence at least two nodes and at most Nnodes / 2 chains.
system_size read_counts(word_reader& words, chemistry_counts& counts) {
  const int Nnodes = words.integer("the number of nodes", 2, max_nodes);
  // No node takes fewer than ten words, so a wrong count is caught before it is allocated for.
  if (words.words_left() / 10 < static_cast<std::size_t>(Nnodes))
    words.fail(formatted("the file is too short for %i nodes", Nnodes));
  const int Nchains = words.integer("the number of chains", 1, Nnodes / 2);
  counts = {};
  counts.Nplain = words.integer("the number of plain monomers", 0, Nnodes);
  counts.Nweighted = words.integer("the weighted number of monomers", 0, Nnodes);
  counts.Ncounted = words.integer("the number of counted monomers", 1, Nnodes);
  // Later loops run to Ntypes over arrays of `type_limit` entries, so this bound keeps them in
  // range.
  counts.Ntypes = words.integer("the number of types", 1, type_limit);
  for (int t = 0; t < counts.Ntypes; ++t)
    counts.Npertype[t] = words.integer("the count of a type", 0, Nnodes);
  return {Nnodes, Nchains};
}

void read_chains(word_reader& words, system_size size, configuration& config) {
  config.nodes.reserve(size.Nnodes);
  for (int chain = 0; chain < size.Nchains; ++chain) {
    // A chain may take only what the earlier ones left: with 10 nodes of which 6 are taken, the
    // next holds at most 2 monomers. This stops a bad length before nodes are added for it.
    config.add_chain(words.integer("a chain length", 1, (size.Nnodes - config.Nnodes()) / 2));
    for (const monomer& unit : config.polymers.back()) {
      // The indices carry no new information. They must equal those that `add_chain` gave, or the
      // node lines would be assigned to the wrong monomers.
      words.expect("a backbone node's index", unit.backbone);
      words.expect("a side-chain node's index", unit.sidechain);
    }
  }
  // The bound on each length rules out too many nodes but not too few. An odd node count also ends
  // here, since chains add nodes in pairs.
  if (config.Nnodes() != size.Nnodes)
    words.fail(formatted("the chains hold %i nodes, not %i", config.Nnodes(), size.Nnodes));
}

/// `site` arrives with the chain and the monomer that the chain table gives it.
void read_node(word_reader& words, bool is_side, int Ntypes, node& site) {
  read_pose(words, site);
  if (is_side)
    site.nodetype = words.integer("a side-chain type", empty_slot, Ntypes - 1);
  else
    words.expect("the backbone's type", backbone_type);
  // Tested only once the type is known, because an empty slot has no meaningful orientation.
  if (!is_empty(site) && std::abs(norm(site.n) - 1) > unit_length_tolerance)
    words.fail("the orientation is not a unit vector");

  // Read with the widest range so that a mismatch is reported with both numbers.
  const int chainid = words.integer("a chain number", -any_int, any_int);
  if (chainid != site.chainid)
    words.fail(formatted("input chainids %i and %i don't agree!", site.chainid, chainid));
  words.expect("the monomer's number", site.monomerid);

  site.sidechainclass = words.integer("a side-chain class", -1, ring_class);
  constexpr auto classes = bonded_params().sidechainclass;
  // The type fixes the class of a real side chain. The backbone and empty slots are kept away from
  // the table lookup and have only the range check above.
  if (site.nodetype > backbone_type && site.sidechainclass != classes[site.nodetype])
    words.fail(formatted("type %i cannot have class %i", site.nodetype, site.sidechainclass));
}

void read_nodes(word_reader& words, file_format format, int Ntypes, configuration& config) {
  const int Nnodes = config.Nnodes();
  for (int i = 0; i < Nnodes; ++i) {
    node& site = config.nodes[i];
    // Nodes alternate along the chain table: even indices are backbone, odd ones side chains.
    read_node(words, i % 2 == 1, Ntypes, site);
    if (format == file_format::without_leafid) {
      // With 8 nodes, 0 to 3 get leaf 0 and 4 to 7 leaf 1. This format has no leaf word to read,
      // so the rest of the loop is skipped.
      site.leafid = i < Nnodes / 2 ? 0 : 1;
      continue;
    }
    site.leafid = words.integer("a leaf number", 0, highest_possible_leafid(config.Nchains()));
    // The chain's first backbone node comes earlier in the file, so its leaf is already known. Two
    // leaves of one bilayer are allowed within a chain.
    if (bilayer_of(site) != bilayer_of(config.backbone(site.chainid, 0)))
      words.fail("a chain cannot lie in two bilayers");
  }
}

configuration read_configuration(const std::string& path, file_format format, run_record& record) {
  const std::string text = read_file(path);
  word_reader words(text, path);
  // Work goes on in a copy, so `record` changes only after the whole file has passed. The copy
  // also carries over the old vacuum thickness when the file gives none.
  run_record read = record;
  configuration config;

  config.box_dimension = read_box(words);
  read.interface = words.integer("the interface flag", -any_int, any_int);
  if (read.interface == 1) read.vacuumthickness = words.real("the vacuum thickness", max_length);
  // `read_counts` is an argument, so it has consumed its words before `read_chains` starts on the
  // next ones.
  read_chains(words, read_counts(words, read.counts), config);
  read_nodes(words, format, read.counts.Ntypes, config);
  // Braces evaluate from left to right, which keeps the cycle count ahead of the frame count. In a
  // plain function call the order would be open.
  read.counters = {words.integer64("the cycle count", 0, max_cycles),
                   words.integer64("the frame count", 0, max_cycles), 0};
  if (format == file_format::current)
    read.counters.elapsed = words.integer64("the elapsed time", -max_cycles, max_cycles);
  // Leftover words mean that the file does not have the assumed format, such as a current file
  // read as the older one.
  words.expect_end();

  record = read;
  return config;
}

}  // namespace

double_triple read_box(word_reader& words) {
  const double_triple box = words.triple("a box edge", max_length);
  // The smallest edge that the six decimals of a trajectory can tell from zero.
  if (std::min({box.x, box.y, box.z}) < 1e-6) words.fail("the box edges must be positive");
  return box;
}

void read_pose(word_reader& words, node& site) {
  site.r = words.triple("a coordinate", max_length);
  site.n = words.triple("a component of an orientation", 1 + unit_length_tolerance);
}

void output_coords(const std::string& path, const configuration& config, const run_record& record) {
  text_buffer text;
  text.reserve(128 * config.nodes.size());
  const auto write_triple = [&](double_triple v) {
    text << decimals{v.x, places} << ' ' << decimals{v.y, places} << ' ' << decimals{v.z, places};
  };

  write_triple(config.box_dimension);
  text << '\n' << record.interface;
  // Must depend on the same test as in the reader, which expects this word only when the flag is
  // 1.
  if (record.interface == 1) text << ' ' << decimals{record.vacuumthickness, places};

  const chemistry_counts& counts = record.counts;
  text << '\n'
       << config.Nnodes() << ' ' << config.Nchains() << ' ' << counts.Nplain << ' '
       << counts.Nweighted << ' ' << counts.Ncounted << ' ' << counts.Ntypes;
  for (int t = 0; t < counts.Ntypes; ++t) text << ' ' << counts.Npertype[t];
  text << '\n';

  for (const auto& chain : config.polymers) {
    text << chain.size();
    for (const monomer& unit : chain) text << ' ' << unit.backbone << ' ' << unit.sidechain;
    text << '\n';
  }
  // Empty slots are written like other nodes, so every line has eleven words and the indices stay
  // in step with the chain table.
  for (const node& site : config.nodes) {
    write_triple(site.r);
    text << columns{' ', site.n, places} << ' ' << site.nodetype << ' ' << site.chainid << ' '
         << site.monomerid << ' ' << site.sidechainclass << ' ' << site.leafid << '\n';
  }
  const run_counters& counters = record.counters;
  text << counters.cycle << ' ' << counters.frame << ' ' << counters.elapsed << '\n';
  replace_file(path, text);
}

configuration input_coords(const std::string& path, run_record& record) {
  return read_configuration(path, file_format::current, record);
}

configuration input_coords_v0_bilayer(const std::string& path, run_record& record) {
  return read_configuration(path, file_format::without_leafid, record);
}

}  // namespace sheetmc
