#pragma once

#include <array>
#include <vector>

#include "core/model/bonded_params.h"
#include "core/model/configuration.h"
#include "core/support/options.h"

namespace sheetmc {

/// Counts over all chains. A counted monomer is any but the terminal one of `-terminuscode 1`.
struct chemistry_counts {
  int Nplain = 0;     ///< counted monomers that are not partner monomers
  int Nweighted = 0;  ///< Nplain plus twice the partner monomers
  int Ncounted = 0;
  int Ntypes = 0;                          ///< one more than the largest type named
  std::array<int, type_limit> Npertype{};  ///< counted nodes of each type

  bool operator==(const chemistry_counts&) const = default;
};

struct chain_kind {
  int copies = 0;
  table<int> sequence;  ///< the side-chain type of each monomer

  int length() const { return static_cast<int>(sequence.size()); }
};

struct chemistry {
  std::vector<chain_kind> kinds;
  int Nchains = 0;
  int Nmonomers = 0;
  chemistry_counts counts;
};

/// Reads the words of `-chemistry` (the grammar is in docs/options.md). A `terminuscode` of 1 ends
/// every chain with one more monomer, which has no side chain.
chemistry parse_chemistry(const word_slots& slots, int terminuscode);

/// Lays out the chains kind by kind, all in leaf 0 and not yet placed.
configuration associate_chains_and_nodes(const chemistry& chains, const bonded_params& bonded);

}  // namespace sheetmc
