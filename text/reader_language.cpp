/*
 * Holds the reader's language and text form for the whole program and makes texts with them. A
 * text asked for before setReaderLanguage() comes out in English and in Unicode.
 */
#include "text/reader_language.h"

#include <utility>

#include "text/filled_text.h"

namespace zorvik {
namespace {

Language chosen = Language::English;
TextForm chosenForm = TextForm::Unicode;

}  // namespace

void setReaderLanguage(Language language, TextForm form) {
  chosen = language;
  chosenForm = form;
}

Language readerLanguage() { return chosen; }

std::string readerText(const CatalogueText& text) {
  std::string words = translated(text, chosen);
  return chosenForm == TextForm::PlainAscii ? inPlainAscii(std::move(words)) : words;
}

std::string readerText(const CatalogueText& text,
                       std::initializer_list<std::string_view> arguments) {
  // The places are filled after the change to plain ASCII, so the arguments keep their own
  // characters.
  return filled(readerText(text), arguments);
}

std::string inPlainAscii(std::string utf8) {
  constexpr std::pair<const char*, const char*> PlainForms[] = {
      {"×", "x"},  {"…", "..."}, {"—", "-"}, {"–", "-"}, {"“", "\""},     {"”", "\""},
      {"«", "\""}, {"»", "\""},  {"’", "'"}, {"▶", ">"}, {"\u00A0", " "},
  };
  // Every replacement is ASCII, so no later pair can match what an earlier one put in.
  for (const auto& [fancy, plain] : PlainForms) {
    utf8 = replacedEverywhere(std::move(utf8), fancy, plain);
  }
  return utf8;
}

}  // namespace zorvik
