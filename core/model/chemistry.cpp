/*
 * Turns the words of the chemistry option into chain kinds and monomer counts, and those into a
 * table of nodes that are not yet placed. One shared reader consumes the words from left to right,
 * so the order of the reading calls is the grammar. Each kind is expanded into its monomer
 * sequence and counted once, weighted by its number of copies; the layout step then repeats that
 * sequence for every copy.
 */
#include "core/model/chemistry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/support/fatal.h"

namespace sheetmc {
namespace {

constexpr int max_blocks = 10;

[[noreturn]] void refuse(const std::string& complaint) { refuse_option("-chemistry", complaint); }

/// Hands out the words in turn as numbers, and notes the largest type named.
class chemistry_words {
 public:
  explicit chemistry_words(const word_slots& words) : words_(words) {}

  int count() {
    const std::int64_t value = next();
    if (value > max_nodes) refuse("describes too many monomers");
    return static_cast<int>(value);
  }

  int block_count() {
    const std::int64_t value = next();
    if (value > max_blocks) my_exit("Nblocks too big!");
    return static_cast<int>(value);
  }

  int type() {
    const std::int64_t value = next();
    if (value >= type_limit) my_exit("type too big!");
    Ntypes_ = std::max(Ntypes_, static_cast<int>(value) + 1);
    return static_cast<int>(value);
  }

  std::int64_t next() {
    if (position_ == words_.size()) refuse(formatted("needs more than %zu words", words_.size()));
    // A number too long for 64 bits comes back from strtoll as the largest one, so it still fails
    // the caller's upper limit.
    const std::int64_t value = std::strtoll(std::string(words_[position_++]).c_str(), nullptr, 10);
    if (value < 0) refuse("holds a negative number");
    return value;
  }

  int Ntypes() const { return Ntypes_; }

 private:
  const word_slots& words_;
  std::size_t position_ = 0;
  int Ntypes_ = 0;
};

/// `length` monomers that run through `pattern` again and again. In a pattern of more than one
/// type, every second monomer is a partner monomer.
struct block {
  std::vector<int> pattern;
  // 64 bits wide because a count may reach 2^30 and is doubled for a pattern of two types, which
  // would overflow an int before add_kind could refuse it.
  std::int64_t length;

  int type(int m) const { return pattern[m % pattern.size()]; }
  bool is_partner(int m) const { return pattern.size() > 1 && m % 2 == 1; }
};

// Code 0 is one block in which two types alternate with a partner: partner 1, first 2, second 3
// and length 5 give 2 1 3 1 2. Code 1 reads one partner for all blocks and counts pairs, so a
// count of 3 makes 6 monomers. Code 2 has no partner and counts single monomers.
std::vector<block> read_blocks(std::int64_t code, chemistry_words& words) {
  if (code == 0) {
    const int length = words.count();
    const int partner = words.type(), first = words.type(), second = words.type();
    return {{{first, partner, second, partner}, length}};
  }
  if (code != 1 && code != 2) refuse("has the unknown chain code " + std::to_string(code));

  std::vector<block> blocks(words.block_count());
  const int partner = code == 1 ? words.type() : 0;
  for (block& next : blocks) {
    next.pattern = {words.type()};
    if (code == 1) next.pattern.push_back(partner);
    next.length = words.count() * std::ssize(next.pattern);
  }
  return blocks;
}

void count_monomer(chemistry_counts& counts, int type, bool partner, int copies) {
  counts.Ncounted += copies;
  counts.Npertype[backbone_type] += copies;
  counts.Npertype[type] += copies;
  counts.Nplain += partner ? 0 : copies;
  counts.Nweighted += partner ? 2 * copies : copies;
}

void add_kind(chemistry& result, int copies, const std::vector<block>& blocks, bool terminal) {
  std::int64_t length = 0;
  for (const block& part : blocks) length += part.length;
  if (terminal) ++length;
  if (length == 0 && copies > 0) refuse("describes a chain without monomers");
  // The first test bounds length at 2^29, so with at most 2^30 copies the product in the second
  // fits 64 bits. The limit is half of max_nodes because each monomer takes two nodes, even one
  // with an empty slot.
  if (length > max_nodes / 2 || result.Nmonomers + copies * length > max_nodes / 2)
    refuse("describes too many monomers");

  chain_kind kind{copies, {}};
  kind.sequence.reserve(length);
  for (const block& part : blocks)
    for (int m = 0; m < part.length; ++m) {
      kind.sequence.push_back(part.type(m));
      count_monomer(result.counts, part.type(m), part.is_partner(m), copies);
    }
  // Added after the counting loop, so the terminal monomer enters Nmonomers but none of the
  // counts.
  if (terminal) kind.sequence.push_back(empty_slot);

  result.Nchains += copies;
  result.Nmonomers += copies * kind.length();
  result.kinds.push_back(std::move(kind));
}

}  // namespace

chemistry parse_chemistry(const word_slots& slots, int terminuscode) {
  chemistry_words words(slots);
  chemistry result;
  const int Nchaintypes = words.count();
  for (int k = 0; k < Nchaintypes; ++k) {
    const std::int64_t code = words.next();
    const int copies = words.count();
    add_kind(result, copies, read_blocks(code, words), terminuscode == 1);
  }
  if (result.Nchains == 0) refuse("describes no chains");
  if (result.counts.Ncounted == 0) refuse("describes only terminal monomers");
  result.counts.Ntypes = words.Ntypes();
  return result;
}

configuration associate_chains_and_nodes(const chemistry& chains, const bonded_params& bonded) {
  configuration config;
  config.nodes.reserve(2 * static_cast<std::size_t>(chains.Nmonomers));
  config.polymers.reserve(chains.Nchains);
  for (const chain_kind& kind : chains.kinds)
    for (int copy = 0; copy < kind.copies; ++copy) {
      config.add_chain(kind.length());
      for (const monomer& unit : config.polymers.back()) {
        node& side = config.nodes[unit.sidechain];
        // The type must be set first, since is_empty reads it; the -1 of an empty slot must not
        // index sidechainclass.
        side.nodetype = kind.sequence[side.monomerid];
        side.sidechainclass = is_empty(side) ? -1 : bonded.sidechainclass[side.nodetype];
      }
    }
  return config;
}

}  // namespace sheetmc
