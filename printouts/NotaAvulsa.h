#pragma once
// The standalone-invoice printouts: the manual invoices the host's
// standalone-invoice window files under key 0, one routine per customer form,
// each running the engine's standalone run with its layout. The export table
// forwards to these.
#include "frame/JanelasHost.h"
#include "printouts/Impressao.h"

namespace impressao {

// The Corvane group's own form; its plant dispatch sends a selection of
// company 4 to the Caldrum plant's form and one of company 5 to Ombrel's.
const TLayout& LayoutAvulsaCorvane();
const TLayout& LayoutAvulsaCorvaneCaldrum();
const TLayout& LayoutAvulsaCorvaneOmbrel();
// The group's plant forms by company (nullptr: the group's own form).
const TLayout* PlantasAvulsas(long long empresa);
// The Varnel form, on the host's printer and through the preview.
const TLayout& LayoutAvulsaVarnel();
// The group's Tessul-plant form, carried over past 25 body lines.
const TLayout& LayoutAvulsaCorvaneTessul();
// The group's Feston-plant form, carried over past 24 body lines.
const TLayout& LayoutAvulsaCorvaneFeston();
// The group's continuous form, carried over past 25 body lines.
const TLayout& LayoutAvulsaCorvaneContinuo();
// The Sablor form: thirteen body lines, the titles running from line 18.
const TLayout& LayoutAvulsaSablor();

// The Kestrun form: fourteen item lines a sheet, thirteen once carried over.
const TLayout& LayoutAvulsaKestrun();
// The Kestrun firm's Norte form: eleven item lines a sheet, ten once carried over.
const TLayout& LayoutAvulsaKestrunNorte();
// The Halvorn form: Kestrun's fourteen item lines, the rural property's name
// as the address.
const TLayout& LayoutAvulsaHalvorn();
// The Dolmar firm's Quennel-plant form: the invoice's own number, 32 counted
// lines a sheet carried over.
const TLayout& LayoutAvulsaDolmarsQuennel();
// The Kestrun group's document values (the nature of operation with its code
// in front, or its description alone), and its observation blocks.
void PreparaGrupoKestrun(TContexto& ctx, bool naturezaComCodigo);
// The group's run: 66 lines at 12 characters per inch after the print
// dialog, one job, the number under the lock, the invoice marked printed.
TLayout LayoutGrupoKestrun(const char* nome, int colunas, TNumeracao numeracao);
void ObservacoesGrupoKestrun(TContexto& ctx, int linhaCorpo, int linhaAdicionais,
                             int colunaAdicionais, TFonte fonteAdicionais);

// The item area of the forms that budget their sheets by item rows: a sheet
// holds Linhas item lines (one less once a brought-forward line printed);
// after each line that fills it, while the invoice has sheets left (its item
// rows by Linhas, rounded up), "A TRANSPORTAR" and the running total close
// it with the Continua marks, and the next one opens with the header and,
// once the total is positive, "DE TRANSPORTE". Item fields print on the
// row's line, the description in pieces below it, each piece a line.
struct TFolhasContadas {
  std::span<const TCampo> Itens;
  int Linhas = 14;
  int LinhaInicial = 0;   // the line of a first sheet's first item
  int LinhaSeguinte = 0;  // the line above a further sheet's brought-forward line
  int ColunaDescricao = 0, LarguraDescricao = 0, PecasDescricao = 0;
  TFonte FonteDescricao = 0;
  std::span<const TCampo> Continua;
  // A sheet that fills once the budget is spent (long descriptions) is still
  // closed and a new one opened, instead of running its carry lines on.
  bool QuebraSemOrcamento = false;
  // Printed after the header on every further sheet.
  std::span<const TCampo> Seguinte;
  // Rows that are text only (when Texto tells so): the TextoCampos fields
  // and the description in pieces of LarguraTexto (at most PecasTexto),
  // nothing carried.
  bool (*Texto)(const TRegistro& item, const std::string& descricao) = nullptr;
  std::span<const TCampo> TextoCampos;
  int LarguraTexto = 0, PecasTexto = 0;
};
// Leaves ctx.Linha on the running line after the last item.
void CorpoFolhasContadas(TContexto& ctx, const TFolhasContadas& f);

// The item area of the forms whose item rows are followed by the invoice's
// ICMS-group observations (ctx.Observacoes), each with a blank line above it
// and in pieces of 55 and 100 in condensed type. A sheet holds Linhas used
// lines (one less once a brought-forward line printed); when it is full and
// the invoice needs more than one sheet, "A TRANSPORTAR" and the running
// total close it with the Continua marks, and the next one opens with
// Seguinte and, once the total is positive, "DE TRANSPORTE". An
// observation's blank line counts like its text, so none runs into the boxes
// below the area.
struct TFolhasObservacoes {
  std::span<const TCampo> Itens;
  int Linhas = 14;
  int LinhaInicial = 0;   // the line of a first sheet's first item
  int LinhaSeguinte = 0;  // the brought-forward line of a further sheet
  int ColunaATransportar = 1, ColunaDeTransporte = 1;
  const char* ColunaValor = "VALOR_TOTAL_PRODUTO";
  const char* ColunaDescricao = "NOME_PRODUTO";
  int ColunaTexto = 0, LarguraDescricao = 0, PecasDescricao = 0;
  int ColunaObservacao = 1;
  std::span<const TCampo> Continua;
  std::span<const TCampo> Seguinte;
};
void CorpoFolhasObservacoes(TContexto& ctx, const TFolhasObservacoes& f);

// Lurvane's older and newer forms: 68 lines at 17 characters per inch, the
// rural property chosen in the host window as every invoice's address.
const TLayout& LayoutAvulsaLurvane();
const TLayout& LayoutAvulsaLurvaneNovo();
// The Brendil form: its stored number, or the host window's running one.
const TLayout& LayoutAvulsaBrendil();
// Marvex's forms: its own (which hands company 6 to Quimica's), Quimica's
// with the due dates, and MarvexCP's.
const TLayout& LayoutAvulsaMarvex();
const TLayout& LayoutAvulsaMarvexQuimica();
const TLayout& LayoutAvulsaMarvexCP();
// The Viridel form: its own number, weights for goods sold by the kilogram.
const TLayout& LayoutAvulsaViridel();

// The Pilvar form's sheets of an invoice (its header row, number and lines of
// DetalhePilvar) as pages of 36 lines, and the printer file they make: every
// line ended by CR LF, the printer's codes on the header's lines 1 to 5 and
// before the carried amount of a sheet carried over.
std::vector<print::TTextPage> FolhasPilvar(const TRegistro& cab, double numero,
                                           const std::vector<TRegistro>& linhas);
std::string ArquivoPilvar(const std::vector<print::TTextPage>& folhas);

// The first eight fiscal classifications of the invoice's products
// ("code-NCM"), four to a line from linha, the first at coluna and the others
// at columns 18, 34 and 50.
void ClassificacoesAvulsas(TContexto& ctx, int linha, int coluna);
// The refusal of an invoice another workstation printed meanwhile.
ERecusa ImpressaEmOutraEstacao(const TRegistro& cab);

// The Delvast form and Olvik's, the same at other places: twenty body lines.
const TLayout& LayoutAvulsaDelvast();
const TLayout& LayoutAvulsaOlvik();
void ImprimeAvulsaDelvastOuOlvik(TF_Nota_Avulsa* janela, print::TRDprint* rd, bool olvik);
// The Pelmor form: Delvast's run a line higher, without summary or classifications.
const TLayout& LayoutAvulsaPelmor();

// The standalone forms, for the checks of their grids.
std::vector<const TLayout*> LayoutsAvulsos();

}  // namespace impressao

void ImprimeNotaAvulsaCorvane(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaCorvaneCaldrum(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaCorvaneOmbrel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaVarnel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaSablor(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaCorvaneTessul(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaCorvaneFeston(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaCorvaneContinuo(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaKestrun(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaKestrunNorte(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaHalvorn(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaDolmarsQuennel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaLurvane(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaLurvaneNovo(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaBrendil(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaMarvex(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaMarvexCP(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaViridel(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaDelvast(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaOlvik(TF_Nota_Avulsa* janela, print::TRDprint* rd);
void ImprimeNotaAvulsaPelmor(TF_Nota_Avulsa* janela, print::TRDprint* rd);
// Pilvar's form goes to the printer as a file; the text printer is not used.
void ImprimeNotaAvulsaPilvar(TF_Nota_Avulsa* janela, print::TRDprint* rd);
