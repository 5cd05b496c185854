#pragma once
// The trade bills (duplicatas): one bill per receivable title of the invoices
// selected in the billed-invoice window, in one of five customer layouts on
// two designs. A raw-file layout composes every bill of the run as a page of
// 36 lines, written as one raw form file and handed to the printer; a
// text-printer layout prints each title as a job of its own on RDPrintDup.
// Bills are marked printed only for what the printer took, in one committed
// transaction of the run.
#include <span>
#include <string>
#include <vector>

#include "printouts/Impressao.h"
#include "printouts/NotaFaturada.h"

namespace duplicata {

using impressao::TCampo;
using impressao::TContexto;
using impressao::TRegistro;

// What a piece of a raw line holds.
enum class TValorBruto {
  Texto,       // the column's text
  Data,        // the column's date, "dd/mm/yyyy"
  Nota,        // the column's number, "000000"
  Valor,       // the column's amount, "###,###,##0.00"
  SemEspacos,  // the column's text without surrounding blanks
  Esquerda,    // that, followed by blanks up to Largura and cut to it
  Literal,     // Nome itself
  Palavras,    // the piece Nome ("1".."3") of the amount in words
};

// A run of blanks and a value on a line of the bill; the pieces of a line
// follow each other, so a value's column moves with the ones before it.
struct TPedaco {
  int Linha;
  int Brancos;
  TValorBruto Tipo = TValorBruto::Texto;
  const char* Nome = "";
  int Largura = 0;
};

enum class TLinhas {
  Base,      // the window's base statement, key 0, with its fallback
  Salvenor,  // its own titles of key 0; invoices without titles reported and left out
  Lurvane,   // its own open titles of the invoices of key 1
  Quistal,   // the window's Quistal query (key 1); fallback rows refused
};

struct TModeloDuplicata {
  const char* Nome = "";
  TLinhas Linhas = TLinhas::Base;
  bool Marca = false;  // printed bills go from "G" to "I"
  // Raw-file layouts: the pieces of the bill's lines.
  std::span<const TPedaco> Pedacos;
  // Text-printer layouts: the grid (values computed by Prepara) and when the
  // set-up dialog is shown: right after Abrir, its answer unused, or after
  // the bill is laid out, a cancel dropping that bill.
  std::span<const TCampo> Grade;
  bool SetupAntes = false;
  void (*Prepara)(TContexto& ctx) = nullptr;
  void (*Depois)(TContexto& ctx) = nullptr;  // what follows the grid (observation rows)
};

// The three pieces of an amount in words: of largura characters each, upper
// case (ASCII letters); with asteriscos the trimmed words are followed by a
// blank and asterisks, and lose their accents.
std::vector<std::string> PalavrasDuplicata(const std::string& extenso, int largura,
                                           bool asteriscos);
// What the text-printer grids share: "PALAVRAS1".."PALAVRAS3", the amount in
// words of 43 characters a line (the window's words component, its text kept
// in extenso), and "DOCUMENTO", the client's CGC as a CPF unless TIPO_PESSOA
// is "J" (a CGC without digits stops the run).
void PalavrasEDocumento(TContexto& ctx, double valor);
// The issue date as "05 DE MARÇO DE 2024".
std::string DataPorExtenso(const rtl::Variant& data);
// The due date, or "C/Apresen." when it falls on the issue date.
std::string Vencimento(const TRegistro& r, const char* emissao, const char* vencimento);

void ImprimeDuplicatas(TF_Nota_Faturada& janela, const TModeloDuplicata& modelo);

const TModeloDuplicata& ModeloHalvorn();
const TModeloDuplicata& ModeloVarnel();
const TModeloDuplicata& ModeloSalvenor();
const TModeloDuplicata& ModeloLurvane();
const TModeloDuplicata& ModeloQuistal();

}  // namespace duplicata

void ImprimeDuplicataHalvorn(TF_Nota_Faturada*& janela);
void ImprimeDuplicataVarnel(TF_Nota_Faturada*& janela);
void ImprimeDuplicataSalvenor(TF_Nota_Faturada*& janela);
void ImprimeDuplicataLurvane(TF_Nota_Faturada*& janela);
void ImprimeDuplicataQuistal(TF_Nota_Faturada*& janela);
