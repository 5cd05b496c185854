#pragma once
// The sanitary certificates and transit permits of a standalone invoice, printed from the
// certificate dialog on the customer's pre-printed form. They only read: the dialog's item
// summary, its fields and memo, and its closing blocks; nothing is written to the database.
#include <functional>
#include <string>

#include "documents/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace certificados {

using TDialogo = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The working state of one run on the dialog's printer: the running line, the last item
// line and the sheet's totals, with the first row's consignee and destination.
struct TFolha {
  TDialogo& d;
  int Inicio;  // start line
  int Linhas;  // rows per sheet
  int Deslocamento = 0;  // column offset added to every column printed
  int Linha = 0;
  int Ultima = 0;
  double Peso = 0, Quantidade = 0;
  std::string Consignatario, Destino;

  TFolha(TDialogo& dialogo, int inicio, int linhas, int deslocamento = 0);
  data::TQuery& Q() const { return *d.Q_Relatorio; }
  bool Cheia() const { return Linha - Inicio >= Linhas; }
  std::string Campo(const char* coluna) const;
  double Numero(const char* coluna) const;
  void Imp(int linha, int coluna, const std::string& texto, print::TFonte fonte = print::comp17);
  // Plain text in the page's default pitch.
  void ImpPadrao(int linha, int coluna, const std::string& texto);
  // The current row's weight and quantity added to the sheet.
  void Soma();
  // The current row's description, weight, quantity and kind of package on the running line.
  void LinhaItem(int descricao, int peso, int quantidade, int volume, int larguraPeso = 15,
                 int larguraQuantidade = 10);
  // After a row: its totals added, the query on the next row, the running line advanced.
  void Avanca();
  // A new sheet: the running line back to the start and the totals to zero.
  void NovaFolha();
  // The first row's consignee and destination, the sheet's totals to the dialog, and its
  // consignee check.
  void Entrega();
  // The layouts that hand nothing else over still give the dialog the first row's consignee
  // and destination, so that its consignee check compares this invoice's own rows and never
  // prints "DIVERSOS" from what an earlier printout left.
  void EntregaConsignatario();
};

// ",0.000" and ",0.00", right-aligned in a width.
std::string Peso(double valor, int largura = 15);
std::string Quantidade(double valor, int largura = 10);
std::string Vias(const TDialogo& d);               // "00"
bool TemHoraLacre(const TDialogo& d);              // a seal time other than zero
std::string HoraLacre(const TDialogo& d);          // the long time format
std::string Graus(const TDialogo& d);              // edGrau1 + " " + edGrau2
bool ImprimeDados(const TDialogo& d);              // IMPRIME_DADOS_CERTIFICADO = 1
bool MemoTemLinha(const TDialogo& d);              // Memo1 holds at least one line
std::string Memo(const TDialogo& d);               // Memo1's text as typed
// Today's day "DD", month name and year ("YYYY" or "YY").
std::string Dia();
std::string Mes();
std::string Ano(bool quatro);
// A text of the installation printed or compared by a layout.
std::string Instalacao(const std::string& nome);
// The invoice's edible flag, read by the invoice's key; a mixed invoice is refused.
int Comestivel(TDialogo& d);
// The layouts that only need the invoice to hold registered products: without any, "Não há
// produtos para imprimir!" and a silent stop.
void ExigeProdutos(TDialogo& d);

// Runs a printout on the dialog the export was handed. Without a dialog nothing happens; a
// run that stops (a silent stop or an error) drops what it composed, so no half document
// reaches the printer.
void Executa(TDialogo** dialogo, void (*rotina)(TDialogo&));

// Test hook: every text the printouts place, with the page (1-based) of the job.
struct TColocacao {
  int Pagina, Linha, Coluna;
  std::string Texto;
  print::TFonte Fonte;
};
std::function<void(const TColocacao&)> SetGanchoColocacao(
    std::function<void(const TColocacao&)> gancho);

}  // namespace certificados

using certificados::TDialogo;

// Row lists closed by the dialog's blocks.
void ImprimeCertificadoSanitarioVarnel(TDialogo& d);
void ImprimeCertificadoSanitarioWendrel(TDialogo& d);
void ImprimeGuiaTransitoPandril(TDialogo& d);
void ImprimeGuiaTransitoZorvel(TDialogo& d);
void ImprimeGuiaTransitoZorvelPlenar(TDialogo& d);
void ImprimeGuiaTransitoWendrel(TDialogo& d);
// Row lists with their own closing block.
void ImprimeCertificadoSanitarioGlavin(TDialogo& d);
void ImprimeGuiaTransitoGlavin(TDialogo& d);
void ImprimeCertificadoSanitarioVestagro(TDialogo& d);
void ImprimeGuiaTransitoVestagro(TDialogo& d);
void ImprimeCertificadoSanitarioZQVBeef(TDialogo& d);
void ImprimeGuiaTransitoZQVBeef(TDialogo& d);
void ImprimeCertificadoSanitarioXQHAlimentos(TDialogo& d);
void ImprimeGuiaTransitoXQHAlimentos(TDialogo& d);
// Mid-size certificates, and the page-fitted observation of Kestrun's permit and Halvorn.
void ImprimeCertificadoSanitarioKestrun(TDialogo& d);
void ImprimeCertificadoSanitarioKestrunNorte(TDialogo& d);
void ImprimeCertificadoSanitarioMarvex(TDialogo& d);
void ImprimeCertificadoSanitarioRunegat(TDialogo& d);
void ImprimeGuiaTransitoKestrun(TDialogo& d);
void ImprimeCertificadoSanitarioHalvorn(TDialogo& d);
// The edible/inedible layouts and the large permits built on them.
void ImprimeCertificadoSanitarioCorvane(TDialogo& d);
void ImprimeCertificadoSanitarioCorvaneFeston(TDialogo& d);
void ImprimeCertificadoSanitarioCorvaneTessul(TDialogo& d);
void ImprimeCertificadoSanitarioCorvaneCardom(TDialogo& d);
void ImprimeCertificadoSanitarioRissom(TDialogo& d);
void ImprimeGuiaTransitoCorvaneCardom(TDialogo& d);
void ImprimeGuiaTransitoCorvane(TDialogo& d);
void ImprimeGuiaTransitoCorvaneFeston(TDialogo& d);
void ImprimeGuiaTransitoCardom(TDialogo& d);
void ImprimeGuiaTransitoDolmar(TDialogo& d);
// Re-orders an open query by product code, keeping its parameters.
void OrdenaRelatorioPorProduto(data::TQuery& q);
