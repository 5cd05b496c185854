#pragma once
// The filling of word-processor templates in place of an office suite: an ODT or DOCX file
// (a zip of XML parts) whose main text carries marks "<<FIELD>>". A mark is found whatever
// its letter case and even when the editor split it across text runs; each one is replaced
// once, in one pass, so a value that holds its own mark (or another's) is never read again.
#include <map>
#include <string>
#include <vector>

namespace modelos {

// The files of a zip archive, in their stored order.
struct TEntradaZip {
  std::string Nome;
  std::string Dados;
};
// Raises rtl::Exception for what is not a zip archive (or a member it cannot unpack).
std::vector<TEntradaZip> LeZip(const std::string& bytes);
// Stored without compression, in the given order (an ODT's "mimetype" first, as it must be).
std::string GravaZip(const std::vector<TEntradaZip>& entradas);

enum class TFormatoModelo { Odt, Docx, Antigo };
// By the content: a zip with "content.xml" is ODT, with "word/document.xml" DOCX; anything
// else an older binary format the office program converts.
TFormatoModelo FormatoModelo(const std::string& bytes);

// Values by field name in capitals. A mark whose name (upper-cased) is no key stays as typed.
using TValoresMarcas = std::map<std::string, std::string>;

// The marks of one XML part replaced paragraph by paragraph.
std::string PreencheXml(const std::string& xml, TFormatoModelo formato,
                        const TValoresMarcas& valores);
// The whole template filled; an unfilled copy when `valores` is empty. Raises
// rtl::Exception for an older binary template (convert it first) or a damaged one.
std::string PreencheModelo(const std::string& bytes, const TValoresMarcas& valores);
// The main text of a template, paragraphs one a line (what a reader of the document sees).
std::string TextoModelo(const std::string& bytes);

// One paragraph's marks replaced: the pieces of text (the runs) in, their new texts out.
std::vector<std::string> SubstituiMarcas(const std::vector<std::string>& pedacos,
                                         const TValoresMarcas& valores);

}  // namespace modelos
