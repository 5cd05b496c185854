#pragma once
// A point-of-sale coupon issued as a CF-e through the terminal's SAT device. The device is
// reached through the document manager running at the point of sale, which speaks the same
// HTTP interface as the company's server at the terminal's own address; its answers are
// fields split by the company's SAT delimiter. The manager's account is the company's
// e-document account: it travels only in the cookie, never in a log or on a tape.
#include <memory>
#include <string>

#include "edoc/manager/ManagerEdoc.h"
#include "edoc/manager/U_eDoc.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

// The device does not know the coupon.
class TRegistroNaoEncontrado : public rtl::Exception {
 public:
  using rtl::Exception::Exception;
};

// What a SAT operation works with: its queries and the client of the terminal's manager.
// Never shown; each TSAT has its own.
class TF_SAT {
 public:
  explicit TF_SAT(data::TDatabase& conexao);
  ~TF_SAT();
  TF_SAT(const TF_SAT&) = delete;
  TF_SAT& operator=(const TF_SAT&) = delete;

  // Accented letters and the ordinal signs folded to plain ones; any other character stays.
  static std::string ReplaceCaracteres(const std::string& value);
  // One "NAME=value" line per column of the current row, up to the column FIM; null
  // columns are left out, values folded and joined into one trimmed line.
  static void GerarTags(rtl::TStringList& arquivo, data::TDataSet& Q_Tags);

  std::string Caption = "SAT";
  data::TDatabase& Conexao;
  data::TQuery Q_Parametros;
  data::TQuery Q_TagsSAT;
  data::TQuery Q_TagsSatItem;
  data::TQuery Q_TagsRecebCupom;
  TConexaoManager Manager;
};

class TSAT {
 public:
  // For a coupon: its terminal's SAT, company and buyer, read on the point-of-sale
  // connection for tcDBE, else on the shared session, and checked in order.
  TSAT(double id_cupom, TTipoConexao tipoConexao, data::TDatabase* conexaoPDV);
  // For a terminal alone: only its SAT address, series and printing.
  TSAT(double sequencialPDV, data::TDatabase& conexao);
  ~TSAT();
  TSAT(const TSAT&) = delete;
  TSAT& operator=(const TSAT&) = delete;

  // Builds, sends, queries and prints the coupon; the outcome lands in retorno. Any failure
  // is raised with the send's own heading.
  void enviarCFESat(bool vExisteCST900, TNFCe& rCFe, TRetornoManager& retorno,
                    vcl::TRichEdit* mmFita, data::TDataSet* q_Parametros);
  // The coupon's state at the device, recorded on the coupon; TRegistroNaoEncontrado when
  // the device does not know it.
  void ConsultarCFeSAT(TRetornoManager& retorno);
  // Fills retorno only; the caller records the cancellation.
  void CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa,
                      TRetornoManager& retorno);
  std::string ImprimirCFE(const std::string& chaveAcesso);
  void GerarTX2Sat(bool vExisteCST900, TNFCe& rCFe, data::TDataSet* q_Parametros,
                   vcl::TRichEdit* mmFita);

  const std::string& descricao() const { return FDescricao; }
  const std::string& chave() const { return FChave; }
  const std::string& numeroCupom() const { return FNumeroCupom; }
  const std::string& protocolo() const { return FProtocolo; }
  const std::string& delimitador() const { return FDelimitador; }
  const std::string& Stat() const { return FStat; }
  const std::string& NomeImpressora() const { return FNomeImpressora; }
  const std::string& Serie() const { return FSerie; }

  // Whether the manager answered the last send's post: before that the device has nothing.
  bool EnvioRespondido() const { return FEnvioRespondido; }

  TF_SAT& Janela() { return *F_SAT; }

 private:
  void configurarManager(data::TDataSet& q);
  void conectar(data::TDataSet& q);
  void gravarSituacaoCupom(const std::string& situacao);
  void gravarTX2Cupom(const std::string& texto);
  void lerRetornoCancelamento(const std::string& retorno);
  void lerRetornoEnvio(const std::string& retorno);
  void lerRetornoConsulta(const std::string& retorno);
  void verificarExcecaoRetorno(const std::string& retorno);
  std::vector<std::string> campos(const std::string& retorno) const;
  std::string url(const std::string& caminho) const;

  std::unique_ptr<TF_SAT> F_SAT;
  std::string FIpSat, FPortaSat, FSerie;
  double FSequencialPDV = 0;
  double idCupom_ = 0;
  bool FEnvioRespondido = false;
  std::string FIdCupom, FDelimitador, FNumeroCupom, FNumeroCupomConsulta, FChave, FProtocolo;
  std::string FStat, FDescricao, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
};
