#pragma once
// The billed-invoice window (TF_Nota_Faturada) as the outbound-invoice
// printouts see it: the members its print button hands over. The window
// implements this; a printout reaches everything through it and keeps no
// state of its own between calls.
#include <string>

#include "platform/rtl/StringList.h"

namespace data {
class TDatabase;
class TQuery;
}  // namespace data
namespace print {
class TRDprint;
}  // namespace print
namespace rtl {
class TExtenso;
}  // namespace rtl

class TF_Nota_Faturada {
 public:
  // The database the window's queries run on (Data_Base, the shared session).
  virtual data::TDatabase& Database() = 0;

  // Fields the print button fills before the call.
  virtual std::string& clausula_in() = 0;
  virtual double controla_formulario() const = 0;
  virtual double& numero_nota_inicial() = 0;
  virtual const std::string& sql_impressao() const = 0;
  virtual std::string& extenso() = 0;
  // UTILIZA_NFE and IDENTIFICACAO_AMBIENTE_NFE of the company, read at show.
  virtual int utiliza_nfe() const = 0;
  virtual int tipo_ambiente() const = 0;

  // Text printers: RDprint (raises the silent stop when its set-up dialog is
  // cancelled), RDprint1 to RDprint4.
  virtual print::TRDprint& RDprint(int indice) = 0;
  // True when the user confirms the print dialog.
  virtual bool PrintDialog1Execute() = 0;

  // Queries the printouts open, re-point and execute.
  virtual data::TQuery& Q_Imprime_Nota() = 0;
  virtual data::TQuery& Q_Item_Nota() = 0;
  virtual data::TQuery& Q_Item_Nota_Lurvane() = 0;
  virtual data::TQuery& Q_Fatura() = 0;
  virtual data::TQuery& Q_Observacao() = 0;
  virtual data::TQuery& Q_Parametros() = 0;
  virtual data::TQuery& Q_Frete() = 0;
  virtual data::TQuery& Q_Resumo() = 0;
  virtual data::TQuery& Q_PesoNota() = 0;
  virtual data::TQuery& Q_VerificaPauta() = 0;
  // sequencial_pedido, sequencial_produto: the ICMS rate and base reduction.
  virtual data::TQuery& Q_VerificaReducao() = 0;
  // codigo_empresa, sequencial_nota_saida: the company's and the invoice's states.
  virtual data::TQuery& Q_PesquisaEmpresa() = 0;
  virtual data::TQuery& Q_Atualiza_Titulo() = 0;
  virtual data::TQuery& Q_Atualiza_Nota() = 0;
  virtual data::TQuery& Q_Atualiza_NotaC() = 0;
  // Opened by the window for the current load before the call.
  virtual data::TQuery& Q_VerificaZavarudi() = 0;
  virtual data::TQuery& Q_VerificaDistribuicao() = 0;
  // The invoice list; the printouts read its current row only.
  virtual data::TQuery& Q_Nota_Fiscal() = 0;

  // SQL texts the printouts copy into the queries above.
  virtual const rtl::TStringList& Q_Item_Nota_Frig() const = 0;
  virtual const rtl::TStringList& Q_Item_Nota_MetodoC() const = 0;
  virtual const rtl::TStringList& Q_Item_Nota_Runegat() const = 0;
  virtual const rtl::TStringList& Q_Item_Nota_Geral() const = 0;
  virtual const rtl::TStringList& Q_Observacao_MetodoC() const = 0;
  virtual const rtl::TStringList& Q_ObservacaoZavarudi() const = 0;

  virtual rtl::TExtenso& Extenso1() = 0;

  // Blanks on the left up to the width; a longer text whole.
  virtual std::string RetRec(const std::string& texto, int largura) = 0;
  // The same with zeros.
  virtual std::string RetZero(const std::string& texto, int largura) = 0;
  // Blanks on the right up to the width, then cut to exactly the width.
  virtual std::string RetSpace(const std::string& texto, int largura) = 0;

  // The trade bills: the base statement of their rows, the queries and the
  // statement text they use, the bills' text printer, the second words
  // component, the raw file of the run (its name) and the special conditions
  // asked once per call.
  virtual std::string& sql_impressao_duplicata() = 0;
  virtual print::TRDprint& RDPrintDup() = 0;
  virtual rtl::TExtenso& Extenso2() = 0;
  virtual std::string& F() = 0;
  virtual data::TQuery& Q_Impressao_Duplicata() = 0;
  virtual data::TQuery& Q_Impressao_Duplicata_Quistal() = 0;
  virtual data::TQuery& Q_Titulo_Observacao() = 0;
  virtual const rtl::TStringList& Q_DuplicataSemTitulo() const = 0;
  virtual std::string& CondEspeciais() = 0;
  virtual bool& VerificouCondEspeciais() = 0;
  // num empty lines appended to the raw file F.
  virtual int& num() = 0;
  virtual void pula_linha() = 0;
  // The Brendil and Quistal forms' queries: the items by order item (SEQ_NOTA),
  // the titles with their instalment values (SEQUENCIAL_NOTA_SAIDA) and the
  // Quistal form's observations (SEQ_NOTA).
  virtual data::TQuery& Q_Item_Pedido() = 0;
  virtual data::TQuery& Q_TituloNota() = 0;
  virtual data::TQuery& Q_Obs_Quist() = 0;

 protected:
  ~TF_Nota_Faturada() = default;
};
