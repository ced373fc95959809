/*
 * Appends frames of one line per node, a box line and a blank line, and describes that same layout
 * to the routine that cuts off an incomplete last frame. The two must change together.
 */
#include "core/files/trajectory.h"

#include "core/support/output_file.h"
#include "core/support/text_buffer.h"
#include "core/support/unfinished_record.h"

namespace sheetmc {

void output_trajectory(const std::string& path, const configuration& config, std::int64_t cycle,
                       std::int64_t& frame) {
  text_buffer text;
  text.reserve(96 * config.nodes.size());
  for (const node& site : config.nodes) {
    text << site.leafid << ' ' << site.chainid << ' ' << site.monomerid << ' ' << site.nodetype;
    // Zeros keep ten words on the line, as the pattern for cutting expects.
    if (is_empty(site))
      text << " 0 0 0 0 0 0\n";
    else
      text << columns{' ', site.r, 6} << columns{' ', site.n, 6} << '\n';
  }
  text << cycle << " box" << columns{' ', config.box_dimension, 6} << "\n\n";
  write_file(path, frame == 0 ? opening::anew : opening::append, text);
  // Advanced after the write, since the old value decides whether the file is started anew.
  ++frame;
}

void cut_unfinished_trajectory_frame(const std::string& path, const configuration& config) {
  cut_unfinished_record(
      path, {{{"# # # # # # # # # #\n"}, config.Nnodes()}, {{"# box # # #\n"}}, {{"\n"}}});
}

}  // namespace sheetmc
