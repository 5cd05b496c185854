#pragma once
// "Modalidade de Pagamento": one payment modality of a payable, a row of the detail window's
// Q_Titulo_Modalidade. One tab per paying bank, each with the pages of the bank's entry forms;
// which tab, page, panels and captions show is read from the layout tables
// (LeiauteModalidade.h).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "finance/payables/CodBarBoleto.h"
#include "finance/payables/LeiauteModalidade.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/CPort.h"
#include "platform/vcl/DBCGrids.h"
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
  vcl::TDBRadioGroup* servicoBoleto = nullptr;   // service type of the slip page
  // The slip page's entry by barcode or typeable line, and the label that follows it.
  vcl::TRadioGroup* leiauteBoleto = nullptr;
  vcl::TLabel* lblCodBarBoleto = nullptr;
  // "Contas e Tributos com Código de Barras": barcode or the four blocks, due date, value.
  vcl::TRadioGroup* leiauteContas = nullptr;
  vcl::TDBEdit* codBarContas = nullptr;
  vcl::TDBEdit* blocosContas[4] = {};
  vcl::TDBDateEdit* vencContas = nullptr;
  vcl::TDBEdit* valorContas = nullptr;
  vcl::TSpeedButton* limpaBlocosContas = nullptr;  // Banrisul and Sofisa
  vcl::TDBEdit* edtExercicio = nullptr;  // the tax page's period
  // The slip page's labels of the slip bank's name and the barcode type, which the look-ups
  // fill and the listed banks' clearing empties.
  vcl::TLabel* lblNomeBancoBoleto = nullptr;
  vcl::TLabel* lblTipoCodBar = nullptr;
  vcl::TDBCheckBox* fgtsContas = nullptr;  // "Pagamento de FGTS" of the bills page
  // Banks whose lists the database holds: service type, its complement and the TED purpose.
  vcl::TDBLookupComboBox* finalidadeDoc = nullptr;
  vcl::TDBLookupComboBox* compTipoServico = nullptr;
  vcl::TDBLookupComboBox* finalidadeTed = nullptr;
  // PIX controls (Itaú, Bradesco CNAB 240, Sofisa, and Banrisul's panel).
  vcl::TDBRadioGroup* tipoChave = nullptr;
  vcl::TDBMemo* chave = nullptr;
  vcl::TDBMemo* qrcode = nullptr;
  vcl::TDBRadioGroup* tipoConta = nullptr;
  vcl::TDBRadioGroup* servico = nullptr;
};

// The barcode controls of one slip page (names as in modalidade_pagar::PaginasBoleto).
struct TControlesBoleto {
  const modalidade_pagar::TPaginaBoleto* pagina = nullptr;
  std::size_t banco = 0;  // index in bancos
  vcl::TTabSheet* folha = nullptr;
  vcl::TEdit* codBar = nullptr;
  vcl::TRadioGroup* grupo = nullptr;
  vcl::TLabel* rotuloGrupo = nullptr;  // shows the layout chosen
  vcl::TDBEdit* tipo = nullptr;
  vcl::TLabel* rotuloTipo = nullptr;
  vcl::TSpeedButton* pesquisaTipo = nullptr;
  vcl::TDBEdit* bancoForn = nullptr;
  vcl::TSpeedButton* limpa = nullptr;
  vcl::TDBCtrlGrid* grade = nullptr;
  vcl::TDBEdit* valorGrade = nullptr;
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
  // Pagfor DOC page: purposes by holder, and the account type; DDA page: account and document
  // type, and the tracked slip's panel.
  vcl::TDBRadioGroup* AdrockRadioGroup3 = nullptr;
  vcl::TDBRadioGroup* AdrockRadioGroup4 = nullptr;
  vcl::TDBRadioGroup* AdrockDBRadioGroup1 = nullptr;
  vcl::TDBRadioGroup* cxDBRadioGroup10 = nullptr;
  vcl::TDBRadioGroup* cxDBRadioGroup18 = nullptr;
  vcl::TPanel* Panel14 = nullptr;
  // HSBC.
  vcl::TDBComboBox* DBComboBox2;
  vcl::TPanel* pnlInssHSBC;
  vcl::TDBRadioGroup* AdrockDBRadioGroup6 = nullptr;  // account type
  vcl::TPanel* pnlTipoServPagBB = nullptr;            // Banco do Brasil's service type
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
  // Safra's document type and occurrence, on the credit and the slip page.
  vcl::TDBRadioGroup* rgSafraTipoDocumento = nullptr;
  vcl::TDBRadioGroup* rgSafraCodigoOcorrencia = nullptr;
  vcl::TDBRadioGroup* rgSafraTipoDocumentoTT = nullptr;
  vcl::TDBRadioGroup* rgSafraCodigoOcorrenciaTT = nullptr;
  vcl::TDBRadioGroup* rgpSofisaCamaraCompensacao;
  vcl::TDBRadioGroup* cxDBRadioGroup28;  // SICOOB
  // The option lists of the banks whose entry forms the database lists.
  data::TQuery* Q_ModalidadePagFor;
  data::TQuery* Q_FinalidadeDocPagto;
  data::TQuery* Q_CompTipoServicoPagto;
  data::TQuery* Q_FinalidadeTedPagto;
  data::TDataSource* DS_FinalidadeDocPagto = nullptr;
  data::TDataSource* DS_CompTipoServicoPagto = nullptr;
  data::TDataSource* DS_FinalidadeTedPagto = nullptr;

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
  // The bills page of the row's bank: "B" by barcode, else by the four blocks.
  void HabilitaCodBarLinhaDigitavel(const std::string& leiaute);
  // Bills and taxes: the barcode left, a block of the typeable line left, the blocks cleared.
  void CodBarContasExit(TControlesBanco& b);
  void BlocoContasExit(TControlesBanco& b, int bloco);
  void LimpaLinhaDigitavelClick(TControlesBanco& b);
  // A slip page's barcode / typeable-line choice.
  void LeiauteBoletoClick(TControlesBanco& b);
  // Pagfor's DOC and DDA groups, HSBC's account type: the defaults they leave.
  void AdrockRadioGroup2Click();
  void AdrockRadioGroup2Exit();
  void AdrockRadioGroup3Exit();
  void AdrockDBRadioGroup6Exit();
  void cxDBRadioGroup10Exit();
  // Santander: the supplier's bank from the row, the supplier or its first active account.
  void BancoFornecedorSantander();
  // The barcode-field grid: rebuilt from the type's fields, its values written back.
  void SetaValorCampoBoleto(bool todosCampos);
  void MontaGridCamposBoleto();
  bool CodBarPossuiVencimento(const std::string& codigoBarra) const;
  rtl::TDateTime EmissaoTitulo() const;

  // Slip barcodes: the pages' barcode controls, the field grid and the barcode type.
  std::vector<TControlesBoleto> boletos;
  data::TMemoryTable* Q_Grid = nullptr;
  data::TDataSource* DS_Grid = nullptr;
  vcl::TRadioGroup* rg_Linha_Barra = nullptr;
  vcl::TLabel* lb_Linha_Barra = nullptr;
  // The slip page of the row's paying bank (nullptr when it has none).
  TControlesBoleto* BoletoAtual();
  TControlesBoleto* Boleto(int banco, int leiaute = modalidade_pagar::lqQualquer);
  void SetarCodBarraBoleto();
  double TipoCodBarPadrao(double codigoBanco);
  void CodBarBoletoExit(TControlesBoleto& c);
  void CodBarBoletoKeyDown(TControlesBoleto& c, vcl::Word& Key);
  void TipoCodBarExit(TControlesBoleto& c);
  void TipoCodBarPesquisaClick(TControlesBoleto& c);
  void TipoCodBarKeyDown(TControlesBoleto& c, vcl::Word& Key);
  void LimpaCodBarBoletoClick(TControlesBoleto& c);
  void rg_Linha_BarraClick();
  // The value column of SICOOB's field grid.
  vcl::TDBEdit* DBEdit184 = nullptr;
  void DBEdit184Exit();
  // The serial barcode reader: its port, packets and the lamps of the barcode pages.
  vcl::TComPort* ComPortLeitor = nullptr;
  vcl::TComDataPacket* ComDataPacketLeitor = nullptr;
  struct TLampadaLeitor {
    vcl::TComLed* lampada;
    vcl::TLabel* legenda;
  };
  std::vector<TLampadaLeitor> lampadas;
  void ConfiguraLeitorCodBar();
  void ComDataPacketLeitorPacket(const std::string& pacote);
  void B_LeitorClick();
  void LampadaLeitorChange(std::size_t lampada, bool acesa);
  // ---------------------------------------------------------------- look-ups
  // Banks (paying and supplier's), the Citibank branch, the bank register, the field rules and
  // clear buttons among them, and the tribute payment codes.
  enum TChecaBanco {
    cbNenhuma,
    cbNome,          // the name, errors ignored
    cbNomeHSBC,      // the name, only for a code neither empty nor 0
    cbNomeOuLimpa,   // the name, or cleared with the field
    cbNomeOuLimpaBB, // as above, an empty field left alone; bank 1 empties the clearing code
    cbNomeOuRecusa,  // an unknown bank refused
    cbNomeOuAviso,   // an unknown bank warned, the focus back in the field
  };
  // What a bank tab adds to its controls for the look-ups.
  struct TConsultasBanco {
    TChecaBanco checaCredito = cbNenhuma;
    bool avisoBoleto = false;  // the slip page warns of an unknown bank
    vcl::TSpeedButton* pesquisaBancoBoleto = nullptr;
    vcl::TSpeedButton* cadastraBanco = nullptr;
    vcl::TSpeedButton* limpaCodBarContas = nullptr;
    // The tax page's INSS code, its search and its description.
    vcl::TDBEdit* inss = nullptr;
    vcl::TSpeedButton* pesquisaInss = nullptr;
    vcl::TDBText* descricaoInss = nullptr;
  };
  std::vector<TConsultasBanco> consultas;  // by the index of bancos
  TConsultasBanco& Consultas(const TControlesBanco& b);
  vcl::TSpeedButton* SpeedButton6 = nullptr;  // paying-bank search
  vcl::TSpeedButton* SpeedButton7 = nullptr;  // "Cadastrar Bancos" beside the paying bank
  // Pagfor's DOC page: the supplier's bank.
  vcl::TDBEdit* DBEdit26 = nullptr;
  vcl::TSpeedButton* SpeedButton3 = nullptr;
  // Pagfor's DDA page: the supplier's bank.
  vcl::TDBEdit* DBEdit115 = nullptr;
  vcl::TSpeedButton* SpeedButton4 = nullptr;
  vcl::TDBEdit* dbeFilialCitiBank = nullptr;
  vcl::TSpeedButton* psqFilialCitiBank = nullptr;
  vcl::TLabel* lblFilialCitiBank = nullptr;
  vcl::TDBEdit* dbeInssHSBC = nullptr;
  vcl::TSpeedButton* SpeedButton9 = nullptr;
  // Unibanco's tax page: revenue code and document type picked from the GPS table.
  vcl::TDBEdit* dbeCodReceitaUnb = nullptr;
  vcl::TSpeedButton* psqCodPagGPSUnb = nullptr;
  vcl::TDBEdit* dbeTipoDocUnb = nullptr;
  vcl::TSpeedButton* psqTipoDocUnb = nullptr;
  std::string SQL_FilialCitiBank;
  std::string SQL_TipoDocUnb;

  void MontaConsultas();
  void BancoDaPagina(vcl::TTabSheet* pagina, const std::string& sufixo, const std::string& edit,
                     const std::string& botao, int x, int y, int largura, vcl::TDBEdit*& campo,
                     vcl::TSpeedButton*& pesquisa);
  void MontaTributosConsulta();
  // Keeps what the look-ups added in step with the page layout.
  void AjustaConsultas();
  // The names the look-ups show for the row as it was opened.
  void MostraNomesConsultas();
  void SpeedButton6Click();
  void DBEdit2Exit();
  void PesquisaBancoFornecedor(vcl::TDBEdit* campo, const std::function<void()>& saida);
  void BancoFornecedorExit(TControlesBanco& b);
  void DBEdit115Exit();
  // The slip page's supplier bank: its name, the barcode type settled again for a new bank.
  void BancoBoletoExit(TControlesBanco& b);
  // The layout routines' runs of a tab's supplier-bank checks: credit for a bank above 0,
  // slip (after the grid) for a typed bank.
  void ChecaBancoCreditoLeiaute(TControlesBanco& b);
  void ChecaBancoBoletoLeiaute(TControlesBanco& b);
  void psqFilialCitiBankClick();
  void dbeFilialCitiBankExit();
  void CadastrarBancosClick();
  void FavorecidoExit();
  void DBEdit5Exit();
  void HoraConsultaSaldoExit();
  void LimpaCodBarClick(vcl::TDBEdit* campo, bool registro);
  void PesquisaInssClick(vcl::TDBEdit* campo, const std::function<void()>& saida);
  void CodigoPagamentoInssExit();
  void DBEdit11Exit();
  void psqCodPagGPSUnbClick();
  void psqTipoDocUnbClick();

 private:
  void MontaBanco(const modalidade_pagar::TAbaBanco& aba);
  void MontaPix(TControlesBanco& b, vcl::TTabSheet* pai, bool banrisul);
  void MontaTributo(TControlesBanco& b, vcl::TTabSheet* pagina);
  // Service-type, layout, option-list and default groups of a bank tab.
  void MontaComplementos(TControlesBanco& b, vcl::TTabSheet* credito, vcl::TTabSheet* liquidacao);
  // What every code leaves on the tab besides its page.
  void AposModalidade(TControlesBanco& b, const modalidade_pagar::TLeiautePagina* l,
                      const std::string& codigo);
  void PaginaPagfor(TControlesBanco& b, const std::string& codigo);
  void PaginaHSBC(TControlesBanco& b, int item);
  void PadroesFavorecido();
  void CompensacaoListada(vcl::TDBRadioGroup* grupo, const char* contas, const char* fixas);
  void LimpaCamposListada(int banco);
  void PadroesSafra();
  // Writes a checked collection barcode's blocks, line, due date and value.
  void AplicaCodBarContas(TControlesBanco& b, const std::string& codigo);
  bool Inserindo() const;
  bool Editando() const;
  rtl::Variant Valor(const char* campo) const;
  std::string Txt(const char* campo) const;
  double Num(const char* campo) const;
  void Define(const char* campo, const rtl::Variant& valor);

  TF_Titulo_Pagar_Detalhe& detalhe_;
  void MontaCodBarBoleto();
  void MontaLeitorCodBar();
  // Each show: the grid closed, the pages' entries emptied as the bank keeps them.
  void IniciaCodBarBoleto();
  void MostraGradesBoleto();
  bool montandoGrade_ = false;
  // The focus sent to the payee bank leaves the type edit again: no second warning.
  bool avisandoBancoForn_ = false;
  // A block's check sends the focus elsewhere; leaving the block again on the way is no new exit.
  bool saindoBloco_ = false;
  // The show lays the tab out twice: the layout's supplier-bank checks wait for the second.
  bool adiaChecasBanco_ = false;
};
