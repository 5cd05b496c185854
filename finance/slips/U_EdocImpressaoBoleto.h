#pragma once
// TF_eDocImpressaoBoleto ("Detalhe Nota Faturada"): the slip window every caller uses and nobody
// sees. Callers create it, set its public fields, call one operation and release it. For each
// selected title it draws a nosso número, fills the slip engine's title, writes the slip as a
// PDF, stores it with its typeable line and instruction lines, queues the e-mail notice to the
// payer, and at the end merges the run's slips and prints or opens them. Titles of accounts
// that use the bank-slip component are drawn by it instead.
//
// The billing run and the e-document windows put invoices under key 9 of ZELTA.CLAUSULA_IN and
// call GerenciarGeracaoBoleto; the receivables screens put titles under key 10 and call
// GerarBoleto, ImprimeBoletoGerado and GerarNotificacaoEnvioBoleto.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "finance/slipengine/BltCobranca.h"
#include "finance/slips/ConteudoBoleto.h"
#include "frame/forms/C_Filter.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/ComObj.h"
#include "platform/rtl/StringList.h"

enum TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

using TLinhasInstrucao = std::array<std::string, 8>;

class TF_eDocImpressaoBoleto : public TFilter {
  VCL_CLASS(TF_eDocImpressaoBoleto, TFilter)
 public:
  explicit TF_eDocImpressaoBoleto(vcl::TComponent* AOwner);
  ~TF_eDocImpressaoBoleto() override;

  // ---- set by the callers
  double Empresa = 0;     // company of the documents; read by no operation here
  int Faturamento = 0;    // 1: called by the billing run, the slips are not merged at the end
  int Imprimir = 1;       // 1: the merged slips are printed, 0: opened
  int NotaDevolucao = 0;  // return invoices; read by no operation here
  double ID_SERASA_PEFIN_ITEM = 0;  // not 0: the slip is stored on that credit-bureau item
  // From the receivables screens: stops raise an exception with their text instead of a
  // message followed by a silent abort.
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  // Set when a slip was refused because its approved parameters changed.
  bool VDivergenciaHomologacao = false;
  // 1: a title that already has a stored slip is not listed for the final print.
  void SetEnviaBoletoApenasSeNaoExistir(int valor) { enviaApenasSeNaoExistir_ = valor; }

  // ---- queries (the shared session)
  data::TQuery* Q_Impressao_Boleto_Laser;
  data::TQuery* Q_Impressao_Boleto_Avulsa_Laser;
  data::TQuery* Q_Parametros;
  data::TQuery* Q_ParametrosFinanceiro;
  data::TQuery* Q_DadosCedente;
  data::TQuery* Q_AgenciaBoleto;
  data::TQuery* Q_Observacao_Banco;

  // The engine's title of the current slip; every slip starts from a fresh one.
  std::unique_ptr<TBltTitulo> bltBoleto;

  // ---- generation
  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                   rtl::TDateTime DataBase, const std::string& Justificativa, bool regerar,
                   bool Enviar, bool SomenteLinhaDigitavel);

  // ---- stored slips, notices and printing
  bool GravaBoletoGerado(const std::string& arquivo, const std::string& Origem, double titulo,
                         double valor, const std::string& Justificativa,
                         const std::string& linhaDigitavel, const TLinhasInstrucao& linhas,
                         const std::string& localPagamento, const rtl::TStringList& instrucoes);
  // The newest stored slip of the title written to the temporary folder; empty when there is
  // none or anything fails.
  static std::string carregarBoleto(double SequencialTitulo);
  // Opens (Visualizar) or prints the newest stored slip; false when none or on failure.
  static bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
  bool ImprimeBoletosGerados(const std::vector<std::string>& Boletos);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho,
                                   bool Enviar);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
  }

  // ---- the bank-slip component
  void ImprimeBoletoCobreBemX();

  // ---- the approved-parameter check of the current row
  void VerificaHomologacaoBoleto();

  // ---- slip content of the current row
  void PreencheTituloBoleto(int OpcaoValor);
  void InstrucoesBoleto(int OpcaoValor);
  TLinhasInstrucao LinhasInstrucao() const;
  // The observation with its placeholders replaced (sets ObservacaoValorAbatimento and
  // ObservacaoDiasProtesto).
  std::string SubstituiVariaveisObservacao(const std::string& observacao, int OpcaoValor,
                                           int gerarObsPadrao);

  // ---- working fields
  std::string Calculo_Mora, Calculo_Multa, Metodo_Faturamento;
  std::string NumeroBoletoTitulo;
  rtl::Variant Seq_Titulo, Codigo_Banco, Banco_Correspondente, conta_correspondente, banco_NN,
      sequencial_conta;
  int ObservacaoValorAbatimento = 0;
  int ObservacaoDiasProtesto = 0;
  std::string V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;
  std::string CaminhoExe;
  std::shared_ptr<rtl::TObjetoAutomacao> CobreBemX;
  std::string sql_boleto_laser, sql_boleto_avulso;

 private:
  // A stop: an error dialog and a silent abort, or the exception the receivables screens want.
  [[noreturn]] void Para(const std::string& texto) const;
  void VerificaBancoConta(const data::TDataSet& linha) const;
  void AbreAgencia();
  TFonteBoleto FonteBoleto() const;
  template <class F>
  auto ComConteudo(F&& passo);
  // Makes the new slip of the current row; false when the approved-parameter check refused it.
  bool NovoBoleto(const std::string& Origem, int OpcaoValor, const std::string& Justificativa,
                  bool enviar, bool& result, bool& imprimeNoFim, std::string& arquivo);

  int enviaApenasSeNaoExistir_ = 0;
  std::string observacaoTitulo_;  // this slip's observation after its placeholders
  std::vector<std::unique_ptr<data::TQuery>> consultas_;
};

extern TF_eDocImpressaoBoleto* F_eDocImpressaoBoleto;

// Writes the file for this user alone (created 0600, replaced when it exists); false on failure.
bool GravaArquivoPrivado(const std::string& caminho, const void* dados, size_t tamanho);

// One new stored slip of a title (ZELTA_FIN.TITULO_RECEBER_BOLETO) in the shared session; with
// a typeable line it also becomes the title's latest. Origin and justification may be null.
void GravaBoletoTitulo(const rtl::Bytes& conteudo, const std::string& nome,
                       const rtl::Variant& Origem, double titulo, double valor,
                       const rtl::Variant& Justificativa, const std::string* linhaDigitavel,
                       const TLinhasInstrucao& linhas, const rtl::TStringList& instrucoes);
