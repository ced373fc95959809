#pragma once

#include <map>
#include <vector>

#include "core/math/rotation.h"
#include "moves/cluster/workspace.h"

namespace sheetmc {

/// The `Motion` of a cluster rotation. The cluster is unwrapped chain by chain as it grows and
/// turned about the centre of its seed.
class cluster_rotation {
 public:
  cluster_rotation(const system_state& state, cluster_workspace& work, rotation_and_inverse turn,
                   double rmax)
      : state_(state), work_(work), turn_(turn), rmax_(rmax) {}

  bool admit(int chain, int recruiter);

  /// A turned node can land far outside its row's reach, so this walks the cells.
  double energy_with(int i, const node& copy, int chain) const;

  /// The periodic images do not turn with the cluster. It is rigid only if it touches none of them,
  /// before or after, and if the reverse move would unwrap it to the same body.
  bool is_rigid() const;

 private:
  /// A node of the cluster, with its unwrapped offset from the pivot.
  struct member {
    int index;
    double_triple offset;
  };

  /// The nearest image of `position` as seen from `anchor`, as an offset from it.
  double_triple unwrap(double_triple position, double_triple anchor);
  bool touches_own_image(const std::vector<member>& body) const;
  bool interact(const node& a, const node& b, double_triple separation) const;

  const system_state& state_;
  cluster_workspace& work_;
  rotation_and_inverse turn_;
  double rmax_;
  double_triple pivot_;
  std::map<int, double_triple> polymercenters_;  ///< unwrapped, by chain
  std::vector<member> members_;
  bool reversible_ = true;
};

}  // namespace sheetmc
