#pragma once
// "Modalidade de Pagamento": one payment modality of a payable, a row of the detail window's
// Q_Titulo_Modalidade. One tab per paying bank, each with the pages of the bank's entry forms;
// which tab, page, panels and captions show is read from the layout tables
// (LeiauteModalidade.h).
#include <map>
#include <string>
#include <vector>

#include "finance/payables/LeiauteModalidade.h"
#include "frame/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TF_Titulo_Pagar_Detalhe;

// The controls of one bank tab.
struct TControlesBanco {
  const modalidade_pagar::TAbaBanco* aba = nullptr;
  vcl::TTabSheet* tab = nullptr;
  vcl::TDBComboBox* forma = nullptr;  // entry form, bound to DESCRICAO_MODALIDADE
  vcl::TDBEdit* valor = nullptr;
  vcl::TPanel* favorecido = nullptr;       // payee name
  vcl::TPanel* dadosFavorecido = nullptr;  // person type and document
  vcl::TPageControl* paginas = nullptr;
  std::map<modalidade_pagar::TPagina, vcl::TTabSheet*> pagina;
  vcl::TDBEdit* bancoFornecedor = nullptr;
  vcl::TDBEdit* agencia = nullptr;
  vcl::TDBEdit* digitoAgencia = nullptr;
  vcl::TDBEdit* conta = nullptr;
  vcl::TDBEdit* digitoConta = nullptr;
  vcl::TSpeedButton* pesquisaBanco = nullptr;
  vcl::TDBEdit* bancoBoleto = nullptr;  // the slip's bank on the settlement page
  // Tax page: its optional panels by kind, and the period's label.
  std::map<std::string, vcl::TPanel*> paineisTributo;
  vcl::TLabel* lblExercicio = nullptr;
  vcl::TDBCheckBox* fgts = nullptr;              // "Pagamento de FGTS" (Banco do Brasil, Real)
  vcl::TDBRadioGroup* servicoCredito = nullptr;  // service type of the credit page
  // PIX controls (Itaú, Bradesco CNAB 240, Sofisa, and Banrisul's panel).
  vcl::TDBRadioGroup* tipoChave = nullptr;
  vcl::TDBMemo* chave = nullptr;
  vcl::TDBMemo* qrcode = nullptr;
  vcl::TDBRadioGroup* tipoConta = nullptr;
  vcl::TDBRadioGroup* servico = nullptr;
};

class TF_Titulo_Pagar_Detalhe_Modalidade : public TF_DetailGrid2 {
  VCL_CLASS(TF_Titulo_Pagar_Detalhe_Modalidade, TF_DetailGrid2)
 public:
  TF_Titulo_Pagar_Detalhe_Modalidade(vcl::TComponent* AOwner, TF_Titulo_Pagar_Detalhe& detalhe);

  data::TQuery& Linha() const;

  vcl::TPanel* pnlBanco;
  vcl::TDBEdit* dbeBancoModalidade;  // paying bank
  vcl::TDBText* txtBancoModalidade;
  vcl::TSpeedButton* B_AtualizaCadForn;
  vcl::TSpeedButton* B_Leitor;
  vcl::TPageControl* PageControl1;
  std::vector<TControlesBanco> bancos;
  // Bradesco Pagfor: combo, DOC/TED type, balance-check time and instruction.
  vcl::TDBComboBox* DBComboBox1;
  vcl::TDBRadioGroup* AdrockRadioGroup2;
  vcl::TDBEdit* edtHoraConsultaSaldo;
  vcl::TDBEdit* edtInstrucao;
  vcl::TDBRadioGroup* rgTipoDocumento;
  // HSBC.
  vcl::TDBComboBox* DBComboBox2;
  vcl::TPanel* pnlInssHSBC;
  // Banrisul: clearing channel and the PIX panel.
  vcl::TDBRadioGroup* rgpBanrisulCamaraCompensacao;
  vcl::TPanel* pnlBanrisulPix;
  vcl::TPanel* pnlPagadorItau;
  // Santander: the payable's electronic-payment observation, account type, clearing house and
  // service type of the credit page.
  vcl::TPanel* pnlObservacao;
  vcl::TPanel* pnlTipoContaSantander;
  vcl::TPanel* pnlCamaraSantander;
  vcl::TPanel* pnlTipoServicoSantander;
  vcl::TPanel* pnlFilialCCCtb;      // Citibank branch
  vcl::TPanel* pnlParcelaIpvaReal;  // Real's vehicle-tax instalment
  vcl::TDBRadioGroup* rgCamaraCompensacaoUnb;
  vcl::TDBRadioGroup* rgTipoServicoUnb;
  // Safra, Sofisa and SICOOB clearing channels.
  vcl::TDBRadioGroup* rgpSafraCamaraCompensacao;
  vcl::TPanel* pnlSafraCamaraCompensacao;
  vcl::TDBRadioGroup* rgpSofisaCamaraCompensacao;
  vcl::TDBRadioGroup* cxDBRadioGroup28;  // SICOOB
  // The option lists of the banks whose entry forms the database lists.
  data::TQuery* Q_ModalidadePagFor;
  data::TQuery* Q_FinalidadeDocPagto;
  data::TQuery* Q_CompTipoServicoPagto;
  data::TQuery* Q_FinalidadeTedPagto;

  std::string leiaute_pagfor;
  std::string V_ModalidadePagamento;
  double NovoCodBanco = 0;

  TControlesBanco* Banco(int banco, int leiaute = modalidade_pagar::lqQualquer);
  // The tab of the row's paying bank (nullptr for a bank without one).
  TControlesBanco* BancoAtual();
  // Focus targets of the detail's row checks.
  vcl::TWinControl* ValorBradesco();
  vcl::TWinControl* ComboBradesco();

  void FormShow(vcl::TObject* Sender) override;
  void Grava() override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void MostraTabBanco();
  void ConfiguraTelaModalidade();
  void SetaModalidadeBancoBrasil();
  // The entry form chosen on a bank's combo: code, implied fields, layout.
  void FormaLancamentoChange(TControlesBanco& b);
  void DBComboBox1Change(vcl::TObject* Sender);
  void DBComboBox2Change(vcl::TObject* Sender);
  void B_AtualizaCadFornClick(vcl::TObject* Sender);
  void AtualizaContaFornecedor();
  // The key editors' typing, type change and exit (one family for every tab).
  void ChavePixKeyPress(TControlesBanco& b, char16_t& Key);
  void TipoChavePixChange(TControlesBanco& b);
  void ChavePixExit(TControlesBanco& b);
  // Checks and upper-cases the row's key (every key editor is bound to the same column).
  void DBM_chave_pixExit();
  void ckb_Banrisul_tipo_chave_pixClick();
  void rgpBanrisulCamaraCompensacaoClick();
  // Banrisul, Safra, Sofisa and SICOOB.
  void AbreListasModalidadeBanco();
  void ConfiguraTelaBanrisul();
  void ConfiguraTelaSafra();
  void ConfiguraTelaSofisa();
  void ConfiguraTelaSicoob();
  void LimpaCamposBanrisul();
  void LimpaCamposSafra();
  void LimpaCamposSofisa();
  void LimpaCamposSicoob();
  // The "Pagamento de FGTS" boxes.
  void PagamentoFgtsClick();
  // The barcode-field grid comes with the slip entry; until then there is nothing to write.
  void SetaValorCampoBoleto(bool todosCampos);

 private:
  void MontaBanco(const modalidade_pagar::TAbaBanco& aba);
  void MontaPix(TControlesBanco& b, vcl::TTabSheet* pai, bool banrisul);
  void MontaTributo(TControlesBanco& b, vcl::TTabSheet* pagina);
  // What every code leaves on the tab besides its page.
  void AposModalidade(TControlesBanco& b, const modalidade_pagar::TLeiautePagina* l,
                      const std::string& codigo);
  void PaginaPagfor(TControlesBanco& b, const std::string& codigo);
  void PaginaHSBC(TControlesBanco& b, int item);
  void PadroesFavorecido();
  void CompensacaoListada(vcl::TDBRadioGroup* grupo, const char* contas, const char* fixas);
  void LimpaCamposListada(int banco);
  bool Inserindo() const;
  bool Editando() const;
  rtl::Variant Valor(const char* campo) const;
  std::string Txt(const char* campo) const;
  double Num(const char* campo) const;
  void Define(const char* campo, const rtl::Variant& valor);

  TF_Titulo_Pagar_Detalhe& detalhe_;
};
