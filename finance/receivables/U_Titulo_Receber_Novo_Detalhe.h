#pragma once
// "Detalhes do Título a Receber": the edit window of one receivable title. It owns no query of
// the title: its controls are bound to the current row of the receivables list's query, which
// holds the title's statements and save rules. Field look-ups and checks are in
// U_Titulo_Receber_Novo_Detalhe_Campos.cpp.
//
// The instructions, history and instalment units live beside it and plug in through the hooks
// at the end of this header; without them their tabs are empty and "G&erar Parcelas" is off.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/DetalheTituloReceber.h"
#include "finance/receivables/RegrasEdicaoTituloReceber.h"
#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/Vcl.h"

class TAbaInstrucoesTituloReceber;
class TAbasHistoricoTituloReceber;
class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe;

// A unit that adds tabs or buttons to the window. It is created with the window, right where
// its tabs go in the tab order, and destroyed with it.
class TExtensaoDetalheTituloReceber {
 public:
  virtual ~TExtensaoDetalheTituloReceber() = default;
  // Every show, also headless, once the title's row is in place (its queries reopen here).
  virtual void Exibe() {}
  // The approval controls: on show and when the origin changes.
  virtual void AtualizaAprovacao() {}
  // The clerk moved to another tab.
  virtual void MudaAba() {}
  // The save is about to post the title (pending child rows are written here).
  virtual void AntesGravar() {}
  // The window closes.
  virtual void Fecha() {}
  // The list's query opened (its commission and write-off cancellation queries follow it).
  virtual void AbreConsultasTitulo() {}
};
using TCriaExtensaoDetalhe =
    std::function<std::unique_ptr<TExtensaoDetalheTituloReceber>(TF_Titulo_Receber_Novo_Detalhe&)>;
// "instrucoes": created after the "Documento" tab, replaces the placeholder TabSheet5 (its unit
// adds its sheet to PageControl1 and B_EnviarAprovacao to ToolBar1).
// "historico": created after the "Boleto" tab, replaces the placeholders TabSheet4 to
// TabSheet9 (its unit adds its sheets to PageControl1, in that order).
// An empty function removes the unit.
void RegistraExtensaoDetalheTituloReceber(const std::string& nome, TCriaExtensaoDetalhe cria);

// "G&erar Parcelas": shows the instalment generator for the window's title and gives the key
// of the title to reopen the list on (0: the current one). Without it the button stays off.
using TGeraParcelasTituloReceber = std::function<double(TF_Titulo_Receber_Novo_Detalhe&)>;
void DefineGeraParcelasTituloReceber(TGeraParcelasTituloReceber gera);
bool GeraParcelasTituloReceberDisponivel();

class TF_Titulo_Receber_Novo_Detalhe : public TF_DetailGrid2, public TDetalheTituloReceber {
  VCL_CLASS(TF_Titulo_Receber_Novo_Detalhe, TF_DetailGrid2)
 public:
  TF_Titulo_Receber_Novo_Detalhe(vcl::TComponent* AOwner, TF_Titulo_Receber_Novo& lista);
  ~TF_Titulo_Receber_Novo_Detalhe() override;

  TF_Titulo_Receber_Novo& Lista() const { return lista_; }
  data::TQuery& Titulo() const;

  data::TDataSource* DS_Titulo_Receber;  // the list's
  data::TQuery* Q_Documento;
  data::TDataSource* DS_Documento;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_ParametroConsulta;  // Q_Parametro of the interface
  data::TQuery* Q_ContaContabilConsulta;
  data::TQuery* Q_Cotacao;
  data::TQuery* Q_ParametrosVenda;

  vcl::TSpeedButton* b_parcela;

  // ---- header
  vcl::TPanel* Panel_Cabecalho;
  vcl::TDBEdit* DBEdit_Chave;
  vcl::TDBEdit* DBEdit11;  // local company
  vcl::TSpeedButton* b_empresa_local;
  vcl::TDBText* DBText_EmpresaLocal;
  vcl::TDBEdit* DBEdit_Empresa;
  vcl::TSpeedButton* b_empresa;
  vcl::TDBText* DBText_Empresa;
  vcl::TDBEdit* DBEdit_Especie;
  vcl::TSpeedButton* b_especie;
  vcl::TDBText* DBText_Especie;
  vcl::TDBEdit* DBEdit_Numero;
  vcl::TDBEdit* DBEdit_Cliente;
  vcl::TSpeedButton* b_cliente;
  vcl::TDBText* DBText_Cliente;
  vcl::TLabel* Label_CNPJ;
  vcl::TLabel* Label_Emitente;
  vcl::TDBEdit* DBEdit_Emitente;
  vcl::TSpeedButton* b_emitente;
  vcl::TDBText* DBText_Emitente;
  vcl::TDBEdit* DBEdit_Agente;
  vcl::TSpeedButton* b_agente;
  vcl::TDBText* DBText_Agente;
  vcl::TLabel* Label_Empenho;  // "Empenho" or "Conta Contábil"
  vcl::TDBEdit* DBEdit_Empenho;
  vcl::TSpeedButton* b_empenho;
  vcl::TDBText* DBText_Empenho;
  vcl::TLabel* Label_ObjetoCusto;
  vcl::TDBEdit* DBEdit_ObjetoCusto;
  vcl::TSpeedButton* b_objeto_custo;
  vcl::TDBText* DBText_ObjetoCusto;
  vcl::TDBEdit* DBEdit_EspecieCobranca;
  vcl::TSpeedButton* b_especie_cobranca;
  vcl::TDBText* DBText_EspecieCobranca;
  vcl::TDBEdit* DBEdit_Banco;
  vcl::TSpeedButton* b_banco;
  vcl::TDBText* DBText_Banco;
  vcl::TLabel* Label_Conta;
  vcl::TDBEdit* DBEdit_Conta;
  vcl::TSpeedButton* b_conta;
  vcl::TDBText* DBText_Conta;
  vcl::TDBEdit* DBEdit_Cedente;
  vcl::TSpeedButton* b_cedente;
  vcl::TDBText* DBText_Cedente;
  vcl::TDBRadioGroup* AdrockDBRadioGroup1;  // "Origem"
  vcl::TGroupBox* GroupBox_Usuarios;
  vcl::TDBText* DBText_UsuarioCriacao;
  vcl::TDBText* DBText_DataCriacao;
  vcl::TDBText* DBText_UsuarioAprova;
  vcl::TDBText* DBText_DataAprova;

  // ---- tabs, in their order
  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabSheet1;     // "Documento"
  vcl::TTabSheet* TabSheet5;     // "Instruções" (placeholder without the instructions unit)
  vcl::TTabSheet* TabBoleto;     // "Boleto"
  // Placeholders of the history tabs without the history unit; null with it.
  vcl::TTabSheet* TabSheet4 = nullptr;     // "Negociação"
  vcl::TTabSheet* TabSheet2 = nullptr;     // "Histórico Recebimento"
  vcl::TTabSheet* TabConversao = nullptr;  // "Conversão"
  vcl::TTabSheet* TabSerasa = nullptr;     // "Serasa/PEFIN"
  vcl::TSpeedButton* b_VisualizaSerasa = nullptr;
  vcl::TTabSheet* TabSheet7 = nullptr;  // "Lucros e Perdas"
  vcl::TTabSheet* TabSheet3 = nullptr;  // "Observações"
  vcl::TTabSheet* TabSheet6 = nullptr;  // "Comentários"
  vcl::TTabSheet* TabSheet8 = nullptr;  // "Comissão"
  vcl::TTabSheet* TabSheet9 = nullptr;  // "Hist. Cancelamento Baixa"

  // ---- "Documento"
  vcl::TLabel* Label_Emissao;  // "Emissão" or "Movimento"
  vcl::TDBEdit* DBEdit_Emissao;
  vcl::TDBEdit* DBEdit_VencimentoOriginal;
  vcl::TDBEdit* DBEdit_Vencimento;
  vcl::TDBEdit* DBEdit_Valor;
  vcl::TDBEdit* DBEdit_Multa;
  vcl::TDBEdit* DBEdit_Mora;
  vcl::TDBEdit* DBEdit_Desconto;
  vcl::TDBEdit* DBEdit_DataDesconto;
  vcl::TDBEdit* DBEdit_Abatimento;
  vcl::TDBEdit* DBEdit_NumeroBanco;
  vcl::TDBEdit* DBEdit_NossoNumeroCorrespondente;
  vcl::TDBEdit* DBEdit_Moeda;
  vcl::TSpeedButton* b_moeda;
  vcl::TDBText* DBText_Moeda;
  vcl::TPanel* Panel_Cotacao;
  vcl::TLabel* Label_CotacaoDia;
  vcl::TDBText* DBText_CotacaoDia;
  vcl::TDBEdit* DBEdit_ValorAtualizado;
  std::vector<vcl::TLabel*> Labels_Cifra;  // the national currency's symbol beside the values
  vcl::TDBMemo* DBMemo_Observacao;
  vcl::TDBEdit* DBEdit_Despesas;
  vcl::TDBEdit* DBEdit_DataFechamentoCambio;
  vcl::TDBEdit* DBEdit_ValorFechamentoCambio;
  vcl::TDBEdit* DBEdit_NotaSaida;
  vcl::TDBEdit* DBEdit_EspecieNota;
  vcl::TDBEdit* DBEdit_SerieNota;
  vcl::TPanel* Panel_NotaEntrada;
  vcl::TDBEdit* DBEdit_NotaEntrada;
  vcl::TDBEdit* DBEdit_EspecieEntrada;
  vcl::TDBEdit* DBEdit_SerieEntrada;
  vcl::TDBEdit* DBEdit_DataBaixaPerda;
  vcl::TLabel* Label_Documento;  // "Documento Origem"
  vcl::TDBText* DBText_Documento;

  vcl::TPanel* Panel8;  // correspondent bank and account
  vcl::TPanel* pnlSituacaoAprovacao = nullptr;
  vcl::TDBText* DBText_SituacaoAprovacao = nullptr;  // without the instructions unit
  TAbaInstrucoesTituloReceber* Instrucoes = nullptr;  // the "Instruções" tab, when registered
  TAbasHistoricoTituloReceber* Historico = nullptr;   // the history tabs, when registered

  // ---- state
  bool PesquisarConta = false;
  double NewCodBanco = 0;
  double OldCodBanco = 0;
  int gerou_parcela = 0;
  int gerou_abatimento_integral = 0;
  double mora = 0;
  double multa = 0;
  rtl::Variant new_banco;
  rtl::Variant new_conta;
  int nUtilizaEmpresaLocal = 0;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool vErroHomologacao = false;
  bool vMostrouTelaImpressaoBoleto = false;
  // Set by the returns wizard while the window works inside a return.
  bool titulo_devolucao = false;
  // Whether the title has receipts in its history (the history unit's receipts query); without
  // it, a settlement or a received value stored on the title.
  std::function<bool()> TemHistoricoRecebimento;

  void FormCreate(vcl::TObject* Sender) override;
  void FormShow(vcl::TObject* Sender) override;
  void FormActivate(vcl::TObject* Sender) override;
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action) override;
  void B_NovoClick(vcl::TObject* Sender) override;
  void B_GravaClick(vcl::TObject* Sender) override;
  void B_SairClick(vcl::TObject* Sender) override;
  void b_parcelaClick(vcl::TObject* Sender);
  void PageControl1Change(vcl::TObject* Sender);

  // Re-reads the stored title into the list's current row; nothing is written, unsaved edits
  // of the row are replaced.
  void AtualizaTituloReceber();
  // Whether the title has an instruction that changes the field of kind "T" or "L".
  bool ExisteInstrucao(const std::string& tipo);
  // Discount (kind "T") and local company (kind "L") by the title's instructions.
  void AtualizaTiposInstrucao();
  // The lock rule: the header as for a billing title (bloqueia) or as for a new one.
  void BloqueiaCabecalho(bool bloqueia);
  // The edit rules of the show, for the row as it stands.
  TSituacaoTitulo SituacaoTitulo();
  void AplicaEdicao(const TEdicaoTitulo& edicao);

  // ---- fields (U_Titulo_Receber_Novo_Detalhe_Campos.cpp)
  void DBEdit_ClienteExit(vcl::TObject* Sender);
  void DBEdit_CedenteExit(vcl::TObject* Sender);
  void DBEdit_EmitenteExit(vcl::TObject* Sender);
  void DBEdit_AgenteExit(vcl::TObject* Sender);
  void DBEdit_EmpresaExit(vcl::TObject* Sender);
  void DBEdit11Exit(vcl::TObject* Sender);
  void DBEdit_EspecieExit(vcl::TObject* Sender);
  void DBEdit_MoedaExit(vcl::TObject* Sender);
  void DBEdit_EspecieCobrancaExit(vcl::TObject* Sender);
  void DBEdit_BancoEnter(vcl::TObject* Sender);
  void DBEdit_BancoExit(vcl::TObject* Sender);
  void DBEdit_ContaChange(vcl::TObject* Sender);
  void DBEdit_ContaExit(vcl::TObject* Sender);
  void DBEdit_ValorExit(vcl::TObject* Sender);
  void DBEdit_DescontoEnter(vcl::TObject* Sender);
  void DBEdit_DescontoExit(vcl::TObject* Sender);
  void DBEdit_VencimentoOriginalExit(vcl::TObject* Sender);
  void DBEdit_EmpenhoExit(vcl::TObject* Sender);
  void DBEdit_ObjetoCustoExit(vcl::TObject* Sender);
  void AdrockDBRadioGroup1Click(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);
  void b_cedenteClick(vcl::TObject* Sender);
  void b_emitenteClick(vcl::TObject* Sender);
  void b_agenteClick(vcl::TObject* Sender);
  void b_empresaClick(vcl::TObject* Sender);
  void b_empresa_localClick(vcl::TObject* Sender);
  void b_especieClick(vcl::TObject* Sender);
  void b_moedaClick(vcl::TObject* Sender);
  void b_especie_cobrancaClick(vcl::TObject* Sender);
  void b_bancoClick(vcl::TObject* Sender);
  void b_contaClick(vcl::TObject* Sender);
  void b_empenhoClick(vcl::TObject* Sender);
  void b_objeto_custoClick(vcl::TObject* Sender);
  // The discount date: kept only beside a discount, typed only while entering it.
  void RegraDataDesconto();
  // The national currency's symbol beside the values: only for a foreign currency.
  void MostraCifra();
  rtl::Variant pesquisaContaCorrente(int colunaRetorno);
  bool BuscarDadosConta(const rtl::Variant& conta);

  // ---- TDetalheTituloReceber
  bool Showing() const override;
  void b_parcelaSetEnabled(bool enabled) override;
  void NovoRegistro(data::TQuery& query) override;
  void AlteraRegistro(data::TQuery& query) override;
  void DBEdit11Exit() override;
  void verifica_conta_contabil(const rtl::Variant& codigoEmpenho) override;
  void ValidaContaCorrente() override;
  void OrigemSetEnabled(const std::string& origem, bool enabled) override;
  rtl::Variant EmpresaCampo() const override;
  void BloqueiaEmpresa() override;
  std::string ObjetoCustoCampo() const override;
  void ContaCorrespondenteSetVisible(bool visible) override;
  void BloqueiaDataEmissao() override;
  void AbreConsultasTitulo() override;
  void GeraBoletosDaLista(int boletosNovos) override;
  void Libera() override;

  // The unit of that kind plugged into the window, or nullptr.
  template <class T>
  T* Extensao() const {
    for (const auto& e : extensoes_)
      if (auto* t = dynamic_cast<T*>(e.get())) return t;
    return nullptr;
  }

  // The origin codes of the choice, by item index.
  const std::vector<std::string>& Origens() const { return origens_; }

 private:
  void MontaCabecalho();
  void LigaEventos();
  void MontaDocumento();
  void MontaAbasHistorico();
  void CriaExtensao(const std::string& nome);
  void ReiniciaEdicao();
  void BloqueiaConsultaParametros();
  void SomenteLeitura(vcl::TDBEdit* e, bool somenteLeitura);
  bool Editando() const;

  TF_Titulo_Receber_Novo& lista_;
  std::vector<std::string> origens_;
  std::vector<std::unique_ptr<TExtensaoDetalheTituloReceber>> extensoes_;
  bool exibindo_ = false;
  bool saindo_ = false;
};

// Makes the receivables list create this window as its detail; the openers call it before
// they create the list.
void RegistraTituloReceberNovoDetalhe();
// The detail window of the current list, when it is this window.
TF_Titulo_Receber_Novo_Detalhe* DetalheTituloReceberAtual();
