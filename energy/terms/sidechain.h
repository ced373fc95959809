#pragma once

#include "core/model/bonded_params.h"

namespace sheetmc {

/// The energy that ties a side chain to its backbone node; `p` describes the side chain's type.
double calc_sidechain_bonded_energy(const sidechain_params& p, const node& backbone,
                                    const node& side, const double_triple& box);

/// The same for any monomer: 0 if its side-chain slot is empty.
inline double sidechain_energy(const bonded_params& bonded, const node& backbone, const node& side,
                               const double_triple& box) {
  if (is_empty(side)) return 0;
  return calc_sidechain_bonded_energy(bonded.sidechainparams[side.nodetype], backbone, side, box);
}

}  // namespace sheetmc
