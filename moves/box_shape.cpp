/*
 * Tries to strain the box, and all node positions with it, under an external load. A random scale
 * is drawn, the work against the load is taken from the old box, and the strained copy in `trial`
 * gets a full energy sum. The state changes only on acceptance, when the trial is committed.
 */
#include "moves/box_shape.h"

#include "core/math/metropolis.h"
#include "energy/total_energy.h"
#include "moves/commit.h"

namespace sheetmc {
namespace {

/// One edge grows by e^x; the pressure type says which may, and which shrink in return.
double_triple random_scale(int pressuretype, double maxlogaspect) {
  // Types 4 and 5 replace this draw, but it is made for them too, so removing it would change the
  // sequence of random numbers.
  int k = rand_int(3);
  const double x = rand_symmetric() * maxlogaspect;
  if (pressuretype == 4) k = 0;
  if (pressuretype == 5) k = rand_int(2);

  double_triple scale = {1, 1, 1};
  // Type 0 keeps the volume: for x = 0.2 one edge grows by 1.221 and the other two shrink by 0.905
  // each.
  if (pressuretype == 0) scale = std::exp(-x / 2) * scale;
  scale.*axes[k] = std::exp(x);
  // The next edge in cyclic order shrinks, z being followed by x. For type 4 that is always y,
  // which keeps the area.
  if (pressuretype != 0 && pressuretype != 5 && pressuretype != 7)
    scale.*axes[(k + 1) % 3] = 1 / std::exp(x);
  return scale;
}

double work_against(const pressure& load, double_triple s, const double_triple& box) {
  const double area = box.x * box.y;
  // Taking the other edge halfway makes the gains along x and y add up to the area gain exactly:
  // scales of 1.2 and 1.1 give 0.2 * 1.05 + 0.1 * 1.1 = 0.32 = 1.32 - 1.
  const double_triple midway = 0.5 * (s + double_triple{1, 1, 1});
  const double area_gain = (s.x * s.y - 1) * area;
  const double gain_along_x = (s.x - 1) * midway.y * area;
  const double gain_along_y = (s.y - 1) * midway.x * area;
  const double volume_along_z = (s.z - 1) * midway.x * midway.y * area * box.z;
  switch (load.pressuretype) {
    case 0:
    case 4:
    case 5:
      return area_gain * load.surfacepressure;
    case 1:
    case 7:
      return area_gain * load.surfacepressure + volume_along_z * load.normalforceperunitarea;
    case 2:
      return gain_along_x * load.surfacepressure;
    case 3:
      return gain_along_y * load.surfacepressure;
    case 6:
      return gain_along_x * load.surfacepressure + gain_along_y * load.ypressure;
    default:
      my_exit(formatted("there is no pressuretype %i", load.pressuretype));
  }
}

/// Whether every pair that interacts after the strain is in the present rows. A distance shrinks by
/// the smallest scale at most; across the z faces it is also off by the vacuum not being stretched.
bool rows_reach(const cellset& cells, double_triple scale, double vacuum) {
  const double shrink = std::min({scale.x, scale.y, scale.z});
  const auto reaches = [&](const cellstruct& c) {
    // With a cutoff of 12, a smallest scale of 0.98 in z and a vacuum of 50, the rows still reach
    // 11.76 - 1 = 10.76, enough for a range of 10.
    return shrink * c.cutoff - std::abs((1 - scale.z) * vacuum) >= c.range;
  };
  return reaches(cells.hard) && reaches(cells.phenyl) && reaches(cells.charged);
}

}  // namespace

double strained_energy(const system_state& state, double_triple scale, system_state& trial) {
  const double_triple& box = state.config.box_dimension;
  const bool slab = state.field.energy.has_onebody_terms();
  const double vacuum = slab ? state.field.energy.vacuumthickness : 0;
  const double_triple new_box = {box.x * scale.x, box.y * scale.y,
                                 (box.z - vacuum) * scale.z + vacuum};
  if (!is_usable_box(new_box)) return infinity;

  begin_trial(trial, state);
  trial.config.box_dimension = new_box;
  // The planes depend on the box height, so they must follow it before the one-body terms are
  // summed.
  trial.field.energy.set_interface_planes(new_box.z);
  for (node& site : trial.config.nodes) {
    // A slab is scaled about the middle of the box and its vacuum keeps its thickness. With a
    // height of 100, a vacuum of 40 and a scale of 1.1, the new height is 106 and a node at 80
    // goes to 53 + 33 = 86.
    const double z =
        slab ? 0.5 * new_box.z + (site.r.z - 0.5 * box.z) * scale.z : site.r.z * scale.z;
    site.r = wrapped({site.r.x * scale.x, site.r.y * scale.y, z}, new_box);
  }
  // The old rows save a sort, but serve only while they still list all pairs that can interact.
  return rows_reach(state.cells, scale, vacuum)
             ? total_energy_cellstruct(trial.config, trial.field, state.cells)
             : total_energy_from_cells(trial);
}

bool mc_aspect_ratios_cellstruct(system_state& state, system_state& trial, double maxlogaspect,
                                 double kT, const pressure& load) {
  const double_triple scale = random_scale(load.pressuretype, maxlogaspect);
  const double work = work_against(load, scale, state.config.box_dimension);
  const double after = strained_energy(state, scale, trial);
  // Turns down an unusable box, an overlap or NaN before the old energy is summed.
  if (!std::isfinite(after)) return false;
  if (!metropolis(after - total_energy_cellstruct(state) + work, kT, {.certain_at_one = true}))
    return false;
  commit_trial(state, trial);
  return true;
}

}  // namespace sheetmc
