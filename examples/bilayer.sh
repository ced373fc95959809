#!/bin/sh
# From a chemistry to the scattering pattern of a simulated sheet, with all five programs.
# Copy this script and change it:  bilayer.sh [directory for the results]
# The programs must be on the PATH; `make example` sees to that.
set -eu
out=${1:-results}
mkdir -p "$out/monolayer" "$out/bilayer" "$out/run" "$out/analysis" # -base must exist

# So many chains of 16 monomers, amino-phenyl-carboxyl-phenyl four times over, and an end monomer.
chains() { echo "-chemistry 1 0 $1 16 1 2 3 -terminuscode 1"; }

echo "1. Packing one leaf at an interface: $out/monolayer/c2000.best.config"
monolayersearch $(chains 12) -cycles 2000 -base "$out/monolayer"
leaf=$out/monolayer/c2000.best.config

echo "2. Sliding two such leaves over each other: $out/scan"
leafoffsetscan $(chains 24) -inputfile "$leaf" -outputfile "$out/scan" \
  -firstz 13 -lastz 16 -zspace 0.5 -xspace 0.5 -yspace 0.5
read -r x y z energy <<END
$(LC_ALL=C sort -g -k 4 "$out/scan" | head -n 1)
END
echo "   lowest energy, $energy kcal/mol, at offsets $x and $y with the leaves $z Å apart"

echo "3. Refining that bilayer: $out/bilayer/c2000.best.config"
bilayersearch $(chains 24) -inputfile "$leaf" -cycles 2000 -base "$out/bilayer" \
  -leafxoffsetfrac "$x" -leafyoffsetfrac "$y" -leafspacing "$z"

echo "4. Simulating 32 chains of it at 300 K: $out/run/timeseries, trajectory and coord"
mcsimulation $(chains 32) -ictype 3 -inputfile "$out/bilayer/c2000.best.config" -base "$out/run" \
  -cycles 20000 -calccycle 10 -calcsperoutput 10 -moviecycle 1000

echo "5. Analysing the last ten frames: $out/analysis/"
trajectoryanalysis -trajectoryfile "$out/run/trajectory" -directory "$out/analysis" \
  -Nchains 32 -chainlength 16 -terminuscode 1 -mincycle 0 -nframes 10 -maxq 2 -rtop 5

echo "The movies are $out/run/vmd.*; docs/running.md says how to view them."
