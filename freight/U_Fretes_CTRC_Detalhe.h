#pragma once
// "Detalhes Fretes": one road freight bill, edited in the list's own row (its controls are
// bound to the list's DS_Fretes, so the list's defaults and validation apply). It proposes the
// number and series of a new bill, fills names and copied addresses as codes are entered,
// computes the freight value, the ICMS and the totals, proposes the CFOP and keeps the invoices
// the bill carries.
#include <functional>
#include <string>
#include <vector>

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Fretes_CTRC_Lista;
class TF_Frete_CTRC_Nota;

class TF_Fretes_CTRC_Detalhe : public TF_DetailGrid2 {
  VCL_CLASS(TF_Fretes_CTRC_Detalhe, TF_DetailGrid2)
 public:
  explicit TF_Fretes_CTRC_Detalhe(TF_Fretes_CTRC_Lista* lista);
  ~TF_Fretes_CTRC_Detalhe() override;

  TF_Fretes_CTRC_Lista* Lista;
  TF_Frete_CTRC_Nota* F_Frete_CTRC_Nota;  // created with this window

  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* tsCTRC;
  vcl::TTabSheet* tsDadosAdicionais;
  vcl::TTabSheet* tsNotaFiscal;
  vcl::TGroupBox* gbMercadoria;  // " Mercadoria Transportada "
  vcl::TDBRadioGroup* rgQUEMPAGA;
  vcl::TDBRadioGroup* rgTIPO_PRECO;
  vcl::TDBCheckBox* ckPROPRIEDADE_RURAL_REMETENTE;
  vcl::TDBCheckBox* ckPROPRIEDADE_RURAL_DESTINATARIO;
  vcl::TDBMemo* edOBSERVACAO;
  vcl::TLabel* lbNomeRemetente;
  vcl::TLabel* lbEnderecoRemetente;
  vcl::TLabel* lbCidadeRemetente;
  vcl::TLabel* lbUFRemetente;
  vcl::TLabel* lbCNPJRemetente;
  vcl::TLabel* lbIERemetente;
  vcl::TLabel* lbNomeDestinatario;
  vcl::TLabel* lbCNPJDestinatario;
  vcl::TLabel* lbIEDestinatario;
  vcl::TLabel* lbNatureza;
  vcl::TLabel* lbPrecoFrete;
  vcl::TLabel* lbValorTonelada;
  vcl::TLabel* lbCidadeColeta;
  vcl::TLabel* lbCidadeEntrega;
  vcl::TLabel* lbCidadePlaca;
  vcl::TSpeedButton* b_ObservacaoPadrao;
  vcl::TSpeedButton* b_CondicoesEspeciais;
  vcl::TSpeedButton* b_IncluiNota;
  vcl::TSpeedButton* b_AlteraNota;
  vcl::TSpeedButton* b_ExcluiNota;
  vcl::TDBGrid* DBGridNotas;
  data::TQuery* Q_FreteCTRCNota;
  data::TUpdateSQL* UpdFreteCTRCNota;
  data::TDataSource* DS_FreteCTRCNota;

  // ---- window fields
  double Valor_Frete = 0;
  bool InicForm = false;
  double v_old_id_preco_frete = 0;
  double v_old_natureza_carga = 0, v_new_natureza_carga = 0;

  // A data-aware edit of the bill by its column ("ed" + column).
  vcl::TDBEdit* Edit(const std::string& coluna) const;
  // Brings the page forward and focuses the control (the list's validation uses it).
  void MostraCampo(const std::string& pagina, const std::string& controle);

  void FormShow(vcl::TObject* Sender) override;
  void Calcula_Total();
  void Frete_Natureza_Operacao(int QuemPaga, const std::string& UF_Remetente,
                               const std::string& UF_Destinatario);
  void HabilitaBotoesVeiculo(bool habilita);
  // Exit and entry handlers of the code and value fields.
  void RemetenteExit();
  void DestinatarioExit();
  void ConsignatarioExit();
  void PropriedadeExit(bool remetente);
  void CidadeExit(const std::string& coluna, vcl::TLabel* rotulo);
  void VeiculoExit();
  void PrecoFreteEnter();
  void PrecoFreteExit();
  void ValorFreteEnter();
  void AliquotaExit();
  void SituacaoTributariaExit();
  void NaturezaCargaExit();
  void DataEmissaoExit();
  void PropriedadeRuralClick(bool remetente);
  void ObservacaoPadrao();
  void CondicoesEspeciais();
  // The invoices of the bill.
  void IncluiNota();
  void AlteraNota();
  void ExcluiNota();
  void Q_FreteCTRCNotaAfterInsert(data::TDataSet& DataSet);
  void Q_FreteCTRCNotaBeforePost(data::TDataSet& DataSet);
  void ReabreNotas();
  void TransportadoraExit();
  // The driver's name comes from the employee register.
  void MotoristaExit();
  // A plate state must be one of the register's states.
  void UFPlacaExit();
  // The search button of a code field ("b_" + column; F3 in the field clicks it). It shows the
  // search dialog, writes the chosen value and runs the field's exit.
  vcl::TSpeedButton* BotaoPesquisa(const std::string& coluna) const;
  void Pesquisa(const std::string& coluna);

 private:
  data::TQuery& Fretes() const;
  rtl::Variant Valor(const std::string& coluna) const;
  void Poe(const std::string& coluna, const rtl::Variant& v);
  bool Novo() const;
  std::string uf_remetente_;
  struct TPesquisaCampo {
    std::string coluna;
    std::function<std::string()> sql;
    int resultado;                 // 1-based column of the chosen row
    std::function<void()> saida;   // the field's exit, or none
  };
  std::vector<TPesquisaCampo> pesquisas_;
  void CriaPesquisas();
};
