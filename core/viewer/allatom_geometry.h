#pragma once

namespace sheetmc {

/// Where the atoms lie around the two nodes of a monomer, Å. `_n` is along the node's orientation,
/// `_chain` along the chain direction made perpendicular to it, and `_side` normal to both.
struct allatom_geometry {
  // From the backbone node, which is the nitrogen.
  double sidechaincarbon_n = 1.43;
  double firsthydrogen_n = -0.4985;
  double firsthydrogen_chain = -0.8634273275730853;
  double carbonylcarbon_n = -0.6725;
  double carbonylcarbon_chain = -1.1648041680900698;
  double carbonyloxygen_n = -2.096025403784439;
  double carbonyloxygen_chain = -0.8634273275730853;
  double lasthydrogen_n = -0.4526285282403281;
  double lasthydrogen_chain = 0.8883335046158027;
  double backbonecarbon_n = -0.715;
  double backbonecarbon_chain = 1.2384163274117472;
  double backbonehydrogen_n = -1.255;
  double backbonehydrogen_chain = 1.2384163274117472;
  double backbonehydrogen_side = 0.7636753236814714;

  // From the side-chain node.
  double phenylcarbon_radius = 1.375;
  double phenylhydrogen_radius = 2.455;
  double phenyllink_radius = 2.865;
  double aminonitrogen_n = 0.696;
  double aminolink_n = -0.784;
  double aminohydrogen_n = 1.0426666666666666;
  double aminohydrogen_radius = 0.980521403245346;
  double carboxyllink_n = -1.371;
  double carboxylcarbon_n = 0.151;
  double carboxyloxygen_n = 0.621;
  double carboxyloxygen_inplane = 0.883;

  // From a methylene carbon of the side chain.
  double methylenehydrogen_bisector = 0.5555;
  double methylenehydrogen_perp = 0.9621542236045113;

  // From the nitrogen of a monomer without side chain.
  double nosidechainhydrogen_n = 1.0;
  double lasthydrogennoside_n = -0.5;
  double lasthydrogennoside_chain = 0.8660254037844386;

  // As drawn.
  double radius_carbon = 0.7;
  double radius_oxygen = 0.6;
  double radius_nitrogen = 0.65;
  double radius_hydrogen = 0.25;
};

}  // namespace sheetmc
