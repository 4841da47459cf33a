#pragma once

// The language the grown-ups' windows and the command line speak for this
// run, chosen once at start by the language rule, for the texts of the rooms
// that have no window of their own: a refused picture, a record that cannot
// be written, every line of the command line. English until it is set.

#include <initializer_list>
#include <string>
#include <string_view>

#include "text/catalogue.h"

namespace zorvik {

enum class TextForm {
  Unicode,
  // For a console whose character set is not UTF-8: the punctuation that has
  // a plain ASCII form takes it ("x" for "×", "..." for "…").
  PlainAscii,
};

void setReaderLanguage(Language language, TextForm form = TextForm::Unicode);
Language readerLanguage();

// The text in the reader's language, in the form the reader's console takes.
std::string readerText(const CatalogueText& text);
// With its places filled: "%1 cannot be read: %2".
std::string readerText(const CatalogueText& text,
                       std::initializer_list<std::string_view> arguments);

// The text with each piece of punctuation that has a plain ASCII form in it.
std::string inPlainAscii(std::string utf8);

}  // namespace zorvik
