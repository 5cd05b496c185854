#pragma once
// "Recebimento de Títulos": open receivable titles gathered by key, number, bar code, client,
// representative or period and written off. Standalone, or in return mode opened by the
// returns wizard on the returned client's titles. Each window keeps its work rows under a
// receipt key of its own, so two windows of one user never meet.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Form.h"
#include "platform/data/DBTables.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Vcl.h"

class TAbaRecebimentosLiquidados;

// What return mode reads of the return being written off.
class TDevolucaoRecebimento {
 public:
  virtual ~TDevolucaoRecebimento() = default;
  virtual double Cliente() const = 0;
  // The whole return is written off: direct receipts start at zero.
  virtual bool Integral() const = 0;
};

// The same read from the returns wizard's own context (its Cliente() and Abrangencia(), 1 being
// "Integral"), which the context must outlive.
template <class Contexto>
class TDevolucaoRecebimentoDe : public TDevolucaoRecebimento {
 public:
  explicit TDevolucaoRecebimentoDe(const Contexto& c) : c_(c) {}
  double Cliente() const override { return c_.Cliente(); }
  bool Integral() const override { return c_.Abrangencia() == 1; }

 private:
  const Contexto& c_;
};

// The financial parameters that price a receipt (ZELTA_FIN.PARAMETROS of the local company).
struct TParametrosRecebimento {
  rtl::Variant contaAcrescimo1, contaAcrescimo2, contaDesconto1, contaDesconto2;
  bool acrescimo1Multa = false, acrescimo1Mora = false;
  bool acrescimo2Multa = false, acrescimo2Mora = false;
  bool desconto1Ate = false, desconto1Abatimento = false;
  bool desconto2Ate = false, desconto2Abatimento = false;
};

// A pending title as the values of its work row need it.
struct TTituloPendente {
  double valorAberto = 0, valorAtualizado = 0, multa = 0, mora = 0;
  double diasAtraso = 0;
  double dataDesconto = 0;  // 0: none
  double desconto = 0;      // percentage
  double abatimento = 0;
};

struct TValoresRecebimento {
  double bruto = 0, liquido = 0, acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
};

// Gross, net, additions and deductions of one title received at `dataBase`.
TValoresRecebimento ValoresRecebimento(const TTituloPendente& t, const TParametrosRecebimento& p,
                                       double dataBase);

// The direct receipt row of a work row (its values, kind, date and accounts), and the title
// settled from its receipts.
void InsereRecebimentoFatura(data::TDataSet& trabalho);

class TF_Recebimento_Titulo : public TF_Single_Form {
  VCL_CLASS(TF_Recebimento_Titulo, TF_Single_Form)
 public:
  explicit TF_Recebimento_Titulo(vcl::TComponent* AOwner);
  ~TF_Recebimento_Titulo() override;

  vcl::TPageControl* PageControl1;
  vcl::TTabSheet* TabPendentes;
  vcl::TTabSheet* TabLiquidados;
  vcl::TComboBox* DBLookupComboBox1;  // "Local"
  vcl::TComboBox* DBLookupComboBox2;  // "Empresa"
  vcl::TcxDateEdit* DataBase;
  vcl::TComboBox* ComboBox1;  // criterion
  vcl::TEdit* Edit1;          // key
  vcl::TEdit* Edit4;          // number or bank number
  vcl::TEdit* Edit2;          // client or representative
  vcl::TLabel* Label_Codigo;
  vcl::TSpeedButton* b_cliente;
  vcl::TLabel* Label_Mes;
  vcl::TEdit* Edit_Mes;
  vcl::TcxDateEdit* DataInicial;
  vcl::TcxDateEdit* DataFinal;
  vcl::TButton* b_executa;
  vcl::TSpeedButton* b_detalhes;
  vcl::TEdit* Edit3;  // write-off kind
  vcl::TSpeedButton* b_tipobaixa;
  vcl::TLabel* Label_TipoBaixa;
  vcl::TButton* b_baixar;
  vcl::TLabel* lbTotal;
  data::TQuery* Q_Titulo;
  data::TDataSource* DS_Titulo;
  vcl::TDBGrid* DBGrid3;
  // The work rows of this receipt.
  data::TQuery* Q_Recebimento_Titulo;
  data::TDataSource* DS_Recebimento_Titulo;
  // Writes back and deletes this receipt's work rows by receipt key and title.
  data::TUpdateSQL Upd_Recebimento_Titulo;

  std::string sql_anterior_titulo;
  std::string clausula_in_titulo;
  rtl::TDateTime v_data_base;
  std::string v_tipo_baixa;
  int permite_cancelar = 0;
  bool devolucao = false;
  bool devolucao_integral = false;
  // The key every work row of this window carries.
  std::int64_t id_recebimento = 0;
  // The settled receipts of the "Liquidados" tab.
  TAbaRecebimentosLiquidados* Liquidados = nullptr;

  // The receipt dialog of a direct receipt: true when the clerk saved the work row.
  std::function<bool(TF_Recebimento_Titulo&)> DialogoRecebimento;
  // The receipt windows by bank ("B"), cheque ("C") and conversion ("V"), handed the work rows.
  std::function<void(TF_Recebimento_Titulo&, const std::string& tipo)> JanelaRecebimento;

  // What the returns wizard does before showing the window modally.
  void PreparaDevolucao(const TDevolucaoRecebimento& d);

  void FormShow(vcl::TObject* Sender) override;
  void ComboBox1Change(vcl::TObject* Sender);
  void Edit1Exit(vcl::TObject* Sender);
  void Edit4Exit(vcl::TObject* Sender);
  void Edit2Exit(vcl::TObject* Sender);
  void b_clienteClick(vcl::TObject* Sender);
  void b_executaClick(vcl::TObject* Sender);
  void b_detalhesClick(vcl::TObject* Sender);
  void DataBaseExit(vcl::TObject* Sender);
  void PageControl1Change(vcl::TObject* Sender);
  void Reativa_Sql(vcl::TObject* Sender);
  void Edit3Exit(vcl::TObject* Sender);
  void b_tipobaixaClick(vcl::TObject* Sender);
  void b_baixarClick(vcl::TObject* Sender);

  std::string Criterio() const { return ComboBox1->Text(); }
  double Local() const;
  double Empresa() const;
  // The local company that prices and accounts the receipt: in return mode the current
  // title's own.
  double LocalRecebimento() const;
  // The work rows of this receipt, in the work query (reopened).
  void AbreTrabalho();

 private:
  void AbrePendentes(const std::string& sql, const std::vector<std::pair<std::string, rtl::Variant>>& extra);
  void AcrescentaTitulo(vcl::TEdit* edit, const std::string& coluna, const std::string& mensagem,
                        bool abertos);
  std::string SqlPendentes() const;
  bool LeParametros(TParametrosRecebimento& p);
  void InsereTrabalho(const TParametrosRecebimento& p, double codigoTipo, bool zerado);
  void GravaRecebimentoFatura();
  void CarregaEmpresas();
  // "Empresa" takes the local company.
  void EmpresaDoLocal();
  std::vector<std::int64_t> chaves_;
  std::vector<double> locais_, empresas_;
  std::vector<std::pair<std::string, rtl::Variant>> extra_;
  std::string sql_atual_;  // the pending list's text with its appended conditions
};

#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
