#pragma once
// The invoices one load's billing produced ("Notas Faturadas"): corrections by hand,
// cancellation, release of printed invoices for a new print and the undo of an order's
// billing. The load is always the billing window's current one, read at every show.
//
// The printouts see this window through their own interface (printouts/NotaFaturada.h),
// hence the class name; the global instance keeps its usual name F_Nota_Faturada.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "billing/run/NotaFaturada.h"
#include "frame/forms/C_EntryGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/print/RDprint.h"
#include "platform/vcl/Vcl.h"

// What the list reads of the billing window's current load.
struct TCargaNotas {
  rtl::Variant sequencial_romaneio;
  rtl::Variant codigo_empresa;       // the load's company
  rtl::Variant empresa_escolhida;    // the company chosen in the billing window
  double zavarudi = 0;               // merchant-distributed orders of the load
  std::string distribuir;            // "C": a distributed load
  bool distribuido = false;          // set by the invoice builder's "&Detalhes"
};

class TF_Nota_Faturada_Volumes;
class TF_Receituarios;
class TF_Nota_Faturada;
class TJanelaImpressaoNota;
namespace print {
class TReport;
class TDataSetPipeline;
class TMemoryPipeline;
}

// The NF-e hand-over of an invoice print (the NF-e window's gerarNFe): up to
// 200 invoice keys, the first `count` used; nfini the first number or -1.
class INFeImpressao {
 public:
  virtual ~INFeImpressao() = default;
  virtual void gerarNFe(const std::vector<std::int64_t>& nronf, int count, int funcaoEmissor,
                        double nfini, const std::string& tpnf) = 0;
};
// Set by the NF-e window's unit; without it the list refuses invoices bound for the NF-e.
extern std::function<std::unique_ptr<INFeImpressao>(vcl::TComponent* owner)> CriaNFeImpressao;

class TF_Nota_Faturada_Lista : public TF_EntryGrid2 {
  VCL_CLASS(TF_Nota_Faturada_Lista, TF_EntryGrid2)
 public:
  explicit TF_Nota_Faturada_Lista(vcl::TComponent* AOwner);
  ~TF_Nota_Faturada_Lista() override;

  // Where the load comes from; the billing window's current row unless replaced.
  std::function<TCargaNotas()> FonteCarga;
  TCargaNotas Carga;  // as read at the last show

  TF_Nota_Faturada_Volumes* F_Nota_Faturada_Volumes;  // created with the list
  TF_Receituarios* F_Receituarios;                    // created with the list

  vcl::TPanel* Panel1;  // the side panel of actions
  vcl::TSpeedButton* b_Adiciona;
  vcl::TSpeedButton* b_modifica;
  vcl::TSpeedButton* b_excluir;
  vcl::TSpeedButton* b_Cancelar;
  vcl::TSpeedButton* b_imprime_nota;
  vcl::TSpeedButton* b_imprime_boleto;
  vcl::TSpeedButton* b_imprime_duplicata;
  vcl::TSpeedButton* b_Selecionar;
  vcl::TSpeedButton* b_volumes;
  vcl::TSpeedButton* b_Exportacao_Frete;
  vcl::TSpeedButton* SpeedButton2;  // "Alterar Obs"
  vcl::TSpeedButton* SpeedButton1;  // "Liberar Notas"
  vcl::TSpeedButton* b_ordem_entrega;
  vcl::TSpeedButton* b_receituario;
  vcl::TSpeedButton* B_Desfazer;

  vcl::TDBGrid* DBGrid1;
  vcl::TPanel* Panel_Rodape;
  vcl::TLabel* Label_Gerada;
  vcl::TLabel* Label_Impressa;
  vcl::TLabel* Label_Cancelada;
  vcl::TLabel* Label_Denegada;
  vcl::TLabel* Label_Quantidade;
  vcl::TLabel* Label3;
  vcl::TLabel* Label_ValorTotal;
  vcl::TLabel* Label4;
  vcl::TLabel* Label_PesoTotal;
  vcl::TDBText* DBText1;

  vcl::TPopupMenu* PopupMenu2;
  vcl::TMenuItem* Adiciona2;
  vcl::TMenuItem* Modifica2;
  vcl::TMenuItem* Exclui2;
  vcl::TMenuItem* Cancela2;
  vcl::TMenuItem* NotaFiscal2;
  vcl::TMenuItem* Boleto2;
  vcl::TMenuItem* SelecionarTodos2;
  vcl::TMenuItem* Duplicata2;
  vcl::TMenuItem* Legenda2;

  data::TQuery* Q_Nota_Fiscal;
  data::TUpdateSQL* Upd_Nota_Fiscal;
  data::TDataSource* DS_Nota_Fiscal;
  data::TQuery* Q_Total;
  data::TQuery* Q_Peso_Romaneio;
  data::TDataSource* DS_Peso_Romaneio;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_VerificaBExcluir;
  data::TQuery* Q_Distribuido;
  data::TQuery* Q_VerificaZavarudi;
  data::TQuery* Q_VerificaDistribuicao;
  data::TQuery* Q_ItemPedidoLote;
  data::TQuery* Q_VerificaFreteCTRC;
  data::TQuery* Q_Romaneio;  // the load's carrier when it is a carrier of the group
  data::TQuery* Q_Receituario;  // the prescriptions of key list 0
  print::TRDprint RDReceituario;

  // ---- window fields
  bool Permite_Cancelar = false;
  int utiliza_nfe = 0, tipo_ambiente = 0, tipo_emissor = 0;
  int novo_registro = 0;
  double controla_formulario = 0;
  std::string forma_faturamento;
  double numero_nota = 0;
  double v_numero_aux = 0;  // proposed first form number of a print
  std::string v_aux;        // the number typed in the numbering dialog
  std::string ramo;  // activity of the first row's company

  // ---- what the printouts read and advance (through Impressao)
  std::string sql_impressao, sql_impressao_duplicata, clausula_in, extenso, CondEspeciais, F;
  double numero_nota_inicial = 0;
  bool VerificouCondEspeciais = false;
  int num = 0;  // empty lines of pula_linha
  std::unique_ptr<TJanelaImpressaoNota> Impressao;
  TF_Nota_Faturada* JanelaImpressao = nullptr;  // handed to the printouts by reference
  // Shown from the invoice builder while the billing run holds its transaction.
  bool NaRodadaFaturamento = false;
  data::TQuery* Q_Doc;    // the document without fiscal validity: its invoices
  data::TQuery* Q_Tit;    // ... the titles of the invoice printed
  data::TQuery* Q_Item;   // ... its items

  void FormShow(vcl::TObject* Sender) override;
  void Ativa_Query(const rtl::Variant& Sequencial_Romaneio);
  void CalculaPeso();
  void Q_Nota_FiscalAfterScroll(data::TDataSet& DataSet);
  void Q_Nota_FiscalAfterInsert(data::TDataSet& DataSet);
  void Q_Nota_FiscalBeforePost(data::TDataSet& DataSet);
  void Q_Nota_FiscalAfterPost(data::TDataSet& DataSet);
  void Q_Nota_FiscalBeforeDelete(data::TDataSet& DataSet);
  void Q_Nota_FiscalAfterDelete(data::TDataSet& DataSet);
  void DBGrid1DrawColumnCell(vcl::TDBGrid* Sender, vcl::TColumn* Column, bool Selected,
                             vcl::TCellStyle& Style);
  void b_AdicionaClick(vcl::TObject* Sender);
  void b_modificaClick(vcl::TObject* Sender);
  void b_excluirClick(vcl::TObject* Sender);
  void b_CancelarClick(vcl::TObject* Sender);
  void b_SelecionarClick(vcl::TObject* Sender);
  void SpeedButton1Click(vcl::TObject* Sender);
  void B_DesfazerClick(vcl::TObject* Sender);
  void b_receituarioClick(vcl::TObject* Sender);
  void b_imprime_notaClick(vcl::TObject* Sender);
  void b_imprime_duplicataClick(vcl::TObject* Sender);
  void b_imprime_boletoClick(vcl::TObject* Sender);
  void b_ordem_entregaClick(vcl::TObject* Sender);
  // "Gerar CTRC": the freight generation; "CTRC": the options of a load that has bills.
  void b_Exportacao_FreteClick(vcl::TObject* Sender);
  // The document without fiscal validity of the invoices under key 0, previewed; printed from
  // the preview, its invoices become 'I'.
  void MostraDocumentoSemValidade();
  print::TReport RelatorioDocumento();
  // Blanks (RetRec) or zeros (RetZero) on the left up to the width, never cut; RetSpace:
  // blanks on the right, cut to the width.
  static std::string RetRec(const std::string& Rec, int quant);
  static std::string RetZero(const std::string& zeros, int quant);
  static std::string RetSpace(const std::string& Space, int quant);
  void pula_linha();
  // Prints the prescriptions of key list 0, one page each.
  void Imprime_Receituario();

  // The rows the clerk marked, as the list shows them.
  std::vector<TNotaMarcada> NotasSelecionadas();

 protected:
  data::TQuery* QueryPrincipal() const override { return Q_Nota_Fiscal; }

 private:
  vcl::TSpeedButton* Botao(const std::string& nome, const std::string& legenda, int topo,
                           const std::string& dica = "");
  void Audita(const std::string& texto, const std::string& acao);
  void AtualizaRodape();
  bool FrigOuSoap() const { return RamoFrigOuSoap(ramo); }
  // "Gerar CTRC" while some invoice of the load has no freight bill, else "CTRC".
  void LegendaFreteCTRC();
  // The print buttons' state: off while the billing run holds its transaction.
  void EstadoImpressao(bool nota, bool menuNota, bool duplicataDecidida, bool duplicata);
  bool ConfereValores();
  void CriaImpressao();
  std::shared_ptr<print::TDataSetPipeline> pipeDoc_, pipeItem_;
  std::shared_ptr<print::TMemoryPipeline> pipeTit_;
};

extern TF_Nota_Faturada_Lista* F_Nota_Faturada;
