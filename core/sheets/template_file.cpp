/*
 * Stores a sheet and its energy as one tab-separated line of text and loads the last such line
 * back. for_each_field fixes the order of the values, and write_template and read_template both go
 * through it, so the two directions agree on the layout. Reading finds the last filled line,
 * checks its field count, steps past index and energy, fills the sheet and then calls
 * derive_lengths. The four public functions pass their sheet on, and its type settles the number
 * of leaves.
 */
#include "core/sheets/template_file.h"

#include <algorithm>

#include "core/math/periodic.h"
#include "core/support/output_file.h"
#include "core/support/text_buffer.h"
#include "core/support/text_input.h"

namespace sheetmc {
namespace {

constexpr int places = 8;

// Index, energy and four sheet-wide values make 6. An entry gives 3 + 1 + 1 + 3 + 1 + 1 = 10
// numbers, so 40 a leaf stands for four stored entries: 46 fields for one leaf, 86 for two. A
// value added to for_each_field must be counted here too.
constexpr std::size_t fields_in_line(int Nleaves) { return 6 + Nleaves * 40; }

/// Shows `visit` every stored value in the order of the line, with its name and the largest
/// magnitude it can have.
template <class Sheet, class Visit>
void for_each_field(Sheet& sheet, Visit visit) {
  visit(sheet.monomerspacing, "monomerspacing", max_length);
  visit(sheet.monomeroffsetfraction, "monomeroffsetfraction", max_length);
  visit(sheet.terminusspacing, "terminusspacing", max_length);
  visit(sheet.interchainspacing, "interchainspacing", max_length);
  for (auto& leaf : sheet.leaves)
    for (const table_entry entry : stored_entries) {
      auto& shape = leaf[entry];
      for (const auto axis : axes) visit(shape.backboneoffset.*axis, "backboneoffset", max_length);
      visit(shape.backbonenz, "backbonenz", 1);
      visit(shape.backbonephi, "backbonephi", max_length);
      for (const auto axis : axes)
        visit(shape.sidechainrelativepos.*axis, "sidechainrelativepos", max_length);
      visit(shape.sidechainnpar, "sidechainnpar", 1);
      visit(shape.sidechainnphi, "sidechainnphi", max_length);
    }
}

template <int Nleaves>
void write_template(const std::string& path, std::int64_t index, double energy,
                    const sheet_template<Nleaves>& sheet) {
  text_buffer text;
  text << index << '\t' << decimals{energy, places};
  for_each_field(sheet, [&](double value, const char*, double) {
    text << '\t' << decimals{value, places};
  });
  text << '\n';
  write_file(path, index == 0 ? opening::anew : opening::append, text);
}

/// A reader of the last line that is not blank.
word_reader last_line(std::string_view text, const std::string& path) {
  // Text of nothing but blanks gives npos + 1 = 0 and so an empty string; in the same way a single
  // line is found to start at 0.
  const std::string_view filled = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
  const std::string_view line = filled.substr(filled.rfind('\n') + 1);
  const word_reader words(line, path, 1 + std::ranges::count(filled, '\n'));
  // With nothing after it, only its full count of decimals shows that the last number is whole.
  const bool whole = filled.size() < text.size() ||
                     (line.size() > places && line[line.size() - places - 1] == '.');
  // For example, a last number "0.1234567" with no newline after it has a '0' where eight decimals
  // would put the point, and is refused.
  if (!whole) words.fail("the last line is missing or cut short");
  return words;
}

template <int Nleaves>
void read_template(const std::string& path, sheet_template<Nleaves>& sheet, int chainlength,
                   double residueshift) {
  const std::string text = read_file(path);
  word_reader words = last_line(text, path);
  if (words.words_left() != fields_in_line(Nleaves))
    words.fail(formatted("a %s template has %zu fields, but this line has %zu",
                         Nleaves == 1 ? "monolayer" : "bilayer", fields_in_line(Nleaves),
                         words.words_left()));
  // Read only to step past them: for_each_field starts at the third word.
  words.number("the index");
  words.number("the energy");
  // Entries that the line does not carry must not keep values from an earlier sheet.
  sheet.leaves = {};
  for_each_field(sheet, [&](double& value, const char* name, double limit) {
    value = words.real(name, limit);
  });
  sheet.derive_lengths(chainlength, residueshift);
  // The limits above bound only the magnitude, so zero and negative spacings get this far.
  if (sheet.chainperiod <= 0 || sheet.interchainspacing <= 0)
    words.fail("the spacings must give a box with positive edges");
}

}  // namespace

void output_monolayer(const std::string& path, std::int64_t index, double energy,
                      const monolayer& sheet) {
  write_template(path, index, energy, sheet);
}

void output_bilayer(const std::string& path, std::int64_t index, double energy,
                    const bilayer& sheet) {
  write_template(path, index, energy, sheet);
}

void input_monolayer(const std::string& path, monolayer& sheet, int chainlength,
                     double residueshift) {
  read_template(path, sheet, chainlength, residueshift);
}

void input_bilayer(const std::string& path, bilayer& sheet, int chainlength, double residueshift) {
  read_template(path, sheet, chainlength, residueshift);
}

}  // namespace sheetmc
