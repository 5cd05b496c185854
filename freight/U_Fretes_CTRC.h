#pragma once
// "Conhecimento de Transportes Rodoviário de Cargas": the road freight bills a company issues
// for its own transport, by company, print state and period. New bills get their defaults
// here and every save of a bill passes this window's validation, whichever window posts it.
// Bills are deleted while pending, cancelled once printed, returned to pending, and released
// for CT-e emission and back for alteration.
//
// The freight-bill printouts see this window through their own interface (frame/FretesCTRC.h),
// hence the class name; the global instance keeps its usual name F_Fretes_CTRC.
#include <memory>
#include <string>
#include <vector>

#include "frame/forms/C_EntryGrid2.h"
#include "frame/FretesCTRC.h"
#include "freight/FretesCTRC.h"
#include "freight/FretesCTRCTitulos.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/Vcl.h"

class TF_Fretes_CTRC_Detalhe;

class TF_Fretes_CTRC_Lista : public TF_EntryGrid2 {
  VCL_CLASS(TF_Fretes_CTRC_Lista, TF_EntryGrid2)
 public:
  explicit TF_Fretes_CTRC_Lista(vcl::TComponent* AOwner);
  ~TF_Fretes_CTRC_Lista() override;

  // ---- tool strip besides the base's
  vcl::TSpeedButton* B_Visualiza;
  vcl::TSpeedButton* B_Cancela;
  vcl::TSpeedButton* B_Libera;
  vcl::TSpeedButton* b_liberar_emissao;
  vcl::TSpeedButton* SpeedButton1;        // "&Manifesto"
  vcl::TSpeedButton* B_ImprimeManifesto;  // "&Imprime Manifesto"

  // ---- filters
  vcl::TPanel* Panel_Filtros;
  vcl::TDBLookupComboBox* DBLookupComboBox1;
  vcl::TcxDateEdit* AdrockDateTimeEdit1;
  vcl::TcxDateEdit* AdrockDateTimeEdit2;
  vcl::TCheckBox* cbPendentes;
  vcl::TCheckBox* cbImpressos;
  vcl::TCheckBox* cbCancelados;

  vcl::TDBGrid* DBGrid1;
  data::TQuery* Q_Fretes;
  data::TUpdateSQL* upd_Fretes;
  data::TDataSource* DS_Fretes;
  data::TQuery* Q_Empresa;
  data::TDataSource* DS_Empresa;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_LiberaCTRC;
  data::TQuery* Q_PropriedadeRural;
  print::TRDprint RDprint1;
  // The manifest conference report's printer.
  print::TRDprint RDprint;

  // ---- fields other windows use
  bool editar_frete = false;
  bool Imprimir = false;
  std::string objeto_custo, observacao, empenho_pagar;
  rtl::TDateTime vencimento_pagar;
  std::string objeto_custo_receber, especie_cobranca_receber, empenho_receber,
      observacao_receber;
  rtl::TDateTime vencimento_receber;

  // The detail window while it edits this list's row (the validation brings its pages forward).
  TF_Fretes_CTRC_Detalhe* Detalhe = nullptr;

  void FormShow(vcl::TObject* Sender) override;
  void FiltrarTipo();
  void ExcluirFretes();
  std::string RemoveChar(const std::string& texto);
  // The company chosen in the box (null when none).
  rtl::Variant Empresa() const;
  // A parameter of the company as Q_Parametros read it (null without a row).
  rtl::Variant Parametro(const std::string& coluna) const;
  TParametrosNumeracao ParametrosNumeracao() const;
  // The rows selected in the grid in selection order, as the list shows them.
  std::vector<TFreteMarcado> FretesSelecionados();

  void Q_FretesAfterScroll(data::TDataSet& DataSet);
  void Q_FretesAfterInsert(data::TDataSet& DataSet);
  void Q_FretesBeforePost(data::TDataSet& DataSet);
  void DBGrid1DrawColumnCell(vcl::TDBGrid* Sender, vcl::TColumn* Column, bool Selected,
                             vcl::TCellStyle& Style);
  void B_NovoClick(vcl::TObject* Sender);  // new, alter and delete share it
  void B_AlteraClick(vcl::TObject* Sender) override;
  void B_ExcluiClick(vcl::TObject* Sender) override;
  void B_CancelaClick(vcl::TObject* Sender);
  void B_LiberaClick(vcl::TObject* Sender);
  void b_liberar_emissaoClick(vcl::TObject* Sender);
  // Print (B_Print) and preview (B_Visualiza).
  void B_PrintClick(vcl::TObject* Sender) override;
  // The conference report of the manifests of the bill under the cursor.
  void B_ImprimeManifestoClick(vcl::TObject* Sender);
  // "&Manifesto": a new cargo manifest for the bill under the cursor.
  void SpeedButton1Click(vcl::TObject* Sender);
  // The note generation of every selected bill with the title data; `marca` 0 marks each bill
  // printed, 1 releases it for CT-e emission. False when it stopped before the last bill.
  bool GeraNotaFretes(int marca);
  // The title conditions of the bill under the cursor, refused (with a message, answering
  // false) when the selection mixes bills of other kinds.
  bool AvaliaCondicoesTitulo();
  // The title dialog and its checks; false when the process stops.
  bool PedeDadosTitulo();
  // What AvaliaCondicoesTitulo found.
  TCondicoesTitulo Condicoes;
  void DBLookupComboBox1CloseUp(vcl::TObject* Sender);
  void DBLookupComboBox1Exit(vcl::TObject* Sender);

  // What the freight-bill printouts are handed.
  TF_Fretes_CTRC& JanelaImpressao();

 protected:
  data::TQuery* QueryPrincipal() const override { return Q_Fretes; }

 private:
  void Edita(vcl::TObject* Sender);
  void ReabreParametros();
  // Shows the refusal, brings the detail's page and control forward and aborts the post.
  [[noreturn]] void Para(const std::string& mensagem, const std::string& pagina,
                         const std::string& controle, bool erro = false);
  // Runs `acao` on each selected bill in selection order; each block commits by itself.
  template <class F>
  void ParaCadaSelecionado(F&& acao);
  // Release for CT-e emission of the selected bills.
  void LiberaEmissao();
  void ZeraDadosTitulo();
  // The built-in pages of these bills on RDprint1, opened for them.
  void ComporPaginas(const std::vector<std::int64_t>& fretes);
  // Takes back the notes and the printed state of the bills the last generation handled.
  void DesfazGerados();
  std::vector<std::int64_t> gerados_;
  class TJanela;
  std::unique_ptr<TJanela> janela_;
};

extern TF_Fretes_CTRC_Lista* F_Fretes_CTRC;
