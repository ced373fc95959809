/*
 * Reads a trajectory frame by frame, checking it against the layout given by the options.
 * `read_frame` takes each node line through `next_line`, `parse_node` and `require_unchanged`,
 * hands the node to its caller's `store`, and leaves the cycle, the box and the closing empty line
 * to `read_trailer`. The line buffer, the line number and the node identities persist between
 * calls, so frames must be read in file order.
 */
#include "programs/trajectoryanalysis/trajectory_reader.h"

#include <filesystem>
#include <limits>
#include <utility>

#include "core/files/configuration_file.h"

namespace sheetmc {
namespace {

file_handle open_rereadable(const std::string& path) {
  // This turns away pipes and devices, which cannot be relied on to give the same bytes twice. A
  // missing file is not "other" and goes on to `open_for_reading`.
  if (std::error_code unknown; std::filesystem::is_other(path, unknown))
    my_exit("cannot read " + path + ": a trajectory must be a regular file");
  return open_for_reading(path);
}

}  // namespace

configuration assign_monomerid_and_chainlength(const trajectory_layout& layout) {
  configuration config;
  config.nodes.reserve(layout.Nnodes());
  for (int chain = 0; chain < layout.Nchains; ++chain) config.add_chain(layout.length);
  return config;
}

trajectory_reader::trajectory_reader(std::string path, trajectory_layout layout)
    : path_(std::move(path)),
      layout_(layout),
      advice_(
          formatted("; -Nchains, -chainlength, -terminuscode and -leafflag call for %i chains of "
                    "%i monomers %s a leaf column",
                    layout.Nchains, layout.length, layout.leafflag > 0 ? "without" : "with")),
      file_(open_rereadable(path_)) {}

/// Nothing at the end of the file, or for a last line that lacks its line end.
std::optional<word_reader> trajectory_reader::next_line() {
  const std::string_view text(line_.data(), mygetline(line_, file_.get()));
  const word_reader words(text, path_, ++line_number_, advice_);
  // Without a line end there are three cases: a read error, a line longer than the buffer, or the
  // end of the file. Only the last is an ordinary result; the others end the run.
  if (text.ends_with('\n')) return words;
  if (std::ferror(file_.get()) != 0) fail_on_file("read", path_);
  if (std::feof(file_.get()) == 0) words.fail("the line is too long");
  return std::nullopt;
}

// Empty lines may follow the last frame, but nothing else may follow them. The complaint points at
// the first empty line, where the node was due.
void trajectory_reader::skip_blank_tail(const word_reader& first_blank) {
  while (auto words = next_line())
    if (!words->at_end()) first_blank.fail("expected a node, found an empty line");
}

node trajectory_reader::parse_node(word_reader& words, int i, bool older_format) const {
  node site;
  // Nodes alternate between backbone and side chain along each chain. With a length of 28, node 57
  // is in pair 28, hence chain 1, monomer 0, and being odd it is the side chain.
  site.chainid = i / 2 / layout_.length;
  site.monomerid = i / 2 % layout_.length;
  if (!older_format)
    site.leafid = words.integer("a leaf number", 0, highest_possible_leafid(layout_.Nchains));
  else if (layout_.leafflag != 1 && site.chainid >= std::max(layout_.Nchains / 2, 1))
    site.leafid = 1;
  words.expect("the chain's number", site.chainid);
  words.expect("the monomer's number", site.monomerid);

  if (i % 2 == 0) {
    words.expect("the backbone's type", backbone_type);
  } else {
    constexpr int any = std::numeric_limits<int>::max();
    const int type = site.nodetype = words.integer("a side-chain type", -any, any);
    if (type != phenyl_type && !is_charged(type) && (type != empty_slot || older_format))
      my_exit(words.located("not a side chain of this format") +
              formatted("\nsidechain nodetype=%i!", type));
    // An empty slot also gets `charged_class` here, since only `phenyl_type` is singled out.
    site.sidechainclass = type == phenyl_type ? ring_class : charged_class;
  }
  read_pose(words, site);
  words.expect_end();
  return site;
}

void trajectory_reader::require_unchanged(const word_reader& words, int i, const node& site) {
  // Nodes arrive in order, so the list grows by one per node during the first frame parsed and
  // then stays fixed. That frame is compared with itself and passes.
  if (i == std::ssize(identities_)) identities_.push_back({site.nodetype, site.leafid});
  if (site.nodetype != identities_[i].nodetype || site.leafid != identities_[i].leafid)
    words.fail("the node's type or leaf is not that of the first frame");
  // The index is that of the chain's first node: with a length of 28, node 60 gives 60 - 60 % 56 =
  // 56.
  if (bilayer_of(site) != bilayer_of_leaf(identities_[i - i % (2 * layout_.length)].leafid))
    words.fail("a chain cannot lie in two bilayers");
}

bool trajectory_reader::read_trailer() {
  const bool whole = next_line().has_value();
  // Read from the buffer itself because `next_line` returns nothing for a line that is cut short.
  const std::string_view text = line_.data();
  // Of a box line that is cut short, the cycle counts if it is all there.
  if (!whole && text.find(" box") == std::string_view::npos) return false;

  word_reader words(text, path_, line_number_, advice_);
  cycle_ = words.integer64("a frame's cycle", -max_cycles, max_cycles);
  if (!whole) return false;
  if (words.word("the word box") != "box") words.fail("expected the box line that ends a frame");
  box_ = read_box(words);
  words.expect_end();

  // The frame counts as whole only once its empty closing line has its line end, although `cycle_`
  // and `box_` are already updated by then.
  auto closing = next_line();
  if (closing) closing->expect_end();
  return closing.has_value();
}

template <class Store>
bool trajectory_reader::read_frame(bool older_format, Store store) {
  for (int i = 0; i < layout_.Nnodes(); ++i) {
    auto words = next_line();
    if (!words) return false;
    // An empty line can stand for the end of the file only where a frame would begin.
    if (i == 0 && words->at_end()) {
      skip_blank_tail(*words);
      return false;
    }
    const node site = parse_node(*words, i, older_format);
    require_unchanged(*words, i, site);
    store(i, site);
  }
  return read_trailer();
}

// Nodes are stored as they are parsed, so a false return can leave `frame` with some new nodes and
// its old box. `frame.nodes` must already hold `Nnodes()` entries, as
// `assign_monomerid_and_chainlength` provides.
bool trajectory_reader::read_into(configuration& frame, bool older_format) {
  if (!read_frame(older_format, [&](int i, const node& site) { frame.nodes[i] = site; }))
    return false;
  frame.box_dimension = box_;
  return true;
}

bool trajectory_reader::input_trajectory_blank() {
  return read_frame(layout_.leafflag > 0, [](int, const node&) {});
}

// Since node lines are only counted, `identities_` stays untouched and the first frame parsed in
// full still sets it.
bool trajectory_reader::input_trajectory_box() {
  for (int i = 0; i < layout_.Nnodes(); ++i)
    if (!next_line()) return false;
  return read_trailer();
}

}  // namespace sheetmc
