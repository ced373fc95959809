#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/configuration.h"
#include "core/support/text_input.h"

namespace sheetmc {

/// A trajectory has no header; the options must say what is in it.
struct trajectory_layout {
  int Nchains;
  int length;  ///< of every chain, a terminal monomer included
  /// 0 or less: the lines carry their leaf. Otherwise the older format, with every node in leaf 0
  /// (1) or the second half of the chains in leaf 1 (2 or more).
  int leafflag;

  int Nnodes() const { return 2 * Nchains * length; }
};

/// Blank chains for the readers to fill.
configuration assign_monomerid_and_chainlength(const trajectory_layout& layout);

/// One pass over a trajectory. Each `input_` reads the next frame and returns false if the file
/// ends before that frame does. A line that does not fit the layout ends the run.
class trajectory_reader {
 public:
  trajectory_reader(std::string path, trajectory_layout layout);

  /// Checks every line and keeps nothing.
  bool input_trajectory_blank();
  /// Passes over the node lines unseen.
  bool input_trajectory_box();
  /// Reads the current format.
  bool input_trajectory(configuration& frame) { return read_into(frame, false); }
  /// Reads the older format, which has no leaf column and no empty slots.
  bool input_trajectory_v0(configuration& frame) { return read_into(frame, true); }
  /// Reads whichever format the layout names.
  bool input_frame(configuration& frame) {
    return layout_.leafflag > 0 ? input_trajectory_v0(frame) : input_trajectory(frame);
  }

  /// From the latest box line, even that of a frame that was cut short after it.
  std::int64_t cycle() const { return cycle_; }
  double_triple box() const { return box_; }

 private:
  template <class Store>
  bool read_frame(bool older_format, Store store);
  bool read_into(configuration& frame, bool older_format);
  std::optional<word_reader> next_line();
  void skip_blank_tail(const word_reader& first_blank);
  node parse_node(word_reader& words, int i, bool older_format) const;
  void require_unchanged(const word_reader& words, int i, const node& site);
  bool read_trailer();

  std::string path_;
  trajectory_layout layout_;
  std::string advice_;
  file_handle file_;
  std::array<char, 400> line_{};
  std::int64_t line_number_ = 0;

  struct identity {
    int nodetype, leafid;
  };
  std::vector<identity> identities_;  ///< by node, from the first frame read
  std::int64_t cycle_ = 0;
  double_triple box_;
};

}  // namespace sheetmc
