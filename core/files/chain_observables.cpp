/*
 * Gathers samples of one chain between two output lines, then appends their mean and empties the
 * sums. Each sample is moved to the periodic image nearest the one before, so a chain that crosses
 * the box edge does not spoil the mean. Both output functions divide by the sample count, so at
 * least one sample must precede them.
 */
#include "core/files/chain_observables.h"

#include "core/model/unwrapping.h"
#include "core/support/output_file.h"
#include "core/support/text_buffer.h"
#include "core/support/unfinished_record.h"

namespace sheetmc {

void calc_com_trajectory(const configuration& config, com_samples& samples) {
  const double_triple centre = com(config.nodes, config.box_dimension);
  samples.previous = samples.comcount == 0
                         ? centre
                         : nearest_image(centre, samples.previous, config.box_dimension);
  samples.comsum += samples.previous;
  ++samples.comcount;
}

void output_com(const std::string& path, com_samples& samples, std::int64_t cycle,
                const double_triple& box) {
  const double_triple mean = samples.comsum / static_cast<double>(samples.comcount);
  text_buffer text;
  text << cycle << columns{' ', wrapped(mean, box), 6} << '\n';
  write_file(path, opening::append, text);
  // Forgetting `previous` as well lets the next sum start in another image, which the wrapping of
  // the mean makes harmless.
  samples = {};
}

displacement start_displacement(const configuration& config, int chain) {
  const auto backbone = whole_backbone(config, chain, 0, config.backbone(chain, 0).r);
  return {.previous = backbone.back().x - backbone.front().x};
}

void calc_displacement(displacement& samples, double boxlength, const node& first,
                       const node& last) {
  // Adds only the change since the last sample, so the extension can outgrow the box. With a box
  // of 10, `previous` 6 and a raw difference of -3, the change -9 becomes 1 and the new sample is
  // 7.
  samples.previous += minimum_image(last.r.x - first.r.x - samples.previous, boxlength);
  samples.sum += samples.previous;
  ++samples.count;
}

void output_displacement_timeseries(const std::string& path, std::int64_t cycle,
                                    displacement& samples) {
  text_buffer text;
  text << cycle << '\t' << decimals{samples.sum / static_cast<double>(samples.count), 8} << '\n';
  write_file(path, opening::append, text);
  samples = {.previous = samples.previous};
}

void cut_unfinished_com_line(const std::string& path) { cut_unfinished_line(path, {"# # # #\n"}); }

void cut_unfinished_pull_line(const std::string& path) { cut_unfinished_line(path, {"#\t#\n"}); }

}  // namespace sheetmc
