#pragma once
// What the freight-platform load window does with one billed load, on a session: the load, its
// notes and what the platform knows of them; the sending order by order, the situation query,
// the upload and attachment of each NF-e file, the cancellation's request and consultation,
// "Resolve" (the files still to attach, the CT-e and MDF-e fetched, each authorised CT-e booked
// once as an inbound freight note) and the PDFs shown or printed. The window (U_MultiCTe) wires
// its controls to it; a second workstation runs the same on a connection of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "freightplatform/ImportacaoCTeMultiCTe.h"
#include "freightplatform/TransporteMultiCTe.h"
#include "freightplatform/TiposServicos.h"
#include "platform/data/DBTables.h"

namespace multicte {

class ICargas;

// The body of the platform's NF-e upload: the stored XML's characters, read by the encoding its
// declaration names (UTF-8 when it names none), as UTF-16LE code units without a byte-order
// mark. An encoding it does not know, or bytes that are not of it, raise in Portuguese.
std::string TextoParaStreamBody(const std::string& xml);

// CTE_LOG_ERROS of the order rows of that platform order protocol, at once; empty clears it.
// `complementar`: the complementary CT-e's row of that protocol instead.
void GravaLogErroMultiCTE(data::TDatabase& sessao, std::int64_t protocolo,
                          const std::string& texto, bool complementar = false);

// The automatic entry-tax rules: configured when the configuration row's
// INICIO_IMPOSTO_ENTRADA_AUTO is set; that day, or Null without a configuration row.
bool ImpostoEntradaAutomatico(data::TDatabase& sessao);
rtl::Variant InicioImpostoEntradaAutomatico(data::TDatabase& sessao);

enum class TTipoPDF { CTe, MDFe };

class TIntegracaoMultiCTe {
 public:
  // log: the connection the exchange log is written on (one of its own, so that it outlives
  // a rolled-back action).
  TIntegracaoMultiCTe(data::TDatabase& sessao, std::function<data::TDatabase&()> log);
  ~TIntegracaoMultiCTe();
  TIntegracaoMultiCTe(const TIntegracaoMultiCTe&) = delete;
  TIntegracaoMultiCTe& operator=(const TIntegracaoMultiCTe&) = delete;

  std::int64_t SequencialRomaneio = 0;
  // A progress line (exibirLog).
  TLinhaProgresso Linha;
  // What a fetch runs when done: the window's refresh of its lists.
  std::function<void()> Atualiza;
  // The booking of one CT-e as the window drives it (its owner and exception handler);
  // unset: the registered import with no owner.
  std::function<std::int64_t(const TImportacaoCTe&)> Importa;

  data::TQuery Q_Romaneio, Q_NotasFiscais, Q_DadosAPI, Q_Remetente, Q_Transportadora, Q_Veiculo,
      Q_ItensNotaFiscal, Q_ItemMultiCTe, Q_RomaneioMultiCTe, Q_ParametroMultiCte, Q_ParametrosEDoc;
  // The selection boxes stay in the notes' query: its update object writes nothing.
  data::TUpdateSQL UPD_NotasFiscais;

  // The state of the CT-e import.
  std::int64_t codEmpresa = 0;
  std::int64_t id_categoria_MultiCTe = 0;

  // ---- reading
  // The load, its notes and what goes with them; false when the load has no row.
  bool AbreConsultas();
  void AbreNotasFiscais();
  // The load's platform record has a situation: it was registered.
  bool Registrada() const;
  std::int64_t ProtocoloCarga() const;  // of the load's record on the platform; 0 when none
  std::string SituacaoCancelamento() const;
  int ContarSelecionados();

  // ---- sending
  // The load sent note by note (reenvio: every note in "A" or "T" again); its failure ends in
  // the red line, and the situation query follows whatever happened.
  void Envia(bool reenvio);
  void ValidarConfiguracaoAPI();
  void ValidarSituacaoNotas();
  // Asks the platform the load's situation and keeps it on the load's record of that protocol.
  void AtualizarSituacaoCarga(std::int64_t protocolo);
  // The same, any failure ignored.
  void AtualizaSituacaoSilenciosa(std::int64_t protocolo);
  std::unique_ptr<servicos::TokenNF2> EnviarXMLNFe(std::int64_t pedido, std::int64_t idNotaFiscal);
  void IntegrarTokenNFe(const servicos::Protocolos4& protocolos, const servicos::TokenNF2& token,
                        std::int64_t pedido);

  // ---- cancellation
  void SolicitarCancelamento(std::int64_t protocolo, const std::string& motivo,
                             const std::string& usuario);
  void ConsultarCancelamento(std::int64_t protocolo);

  // ---- "Resolve": the platform part and the import part (the closing step is the caller's)
  void Resolve();
  void ParteDaPlataforma();
  void ImportaCTes();
  void BaixarCTesDaCarga();
  void BaixarMDFesDaCarga();
  // Books the current note row's CT-e; returns the note booked, raises on a failure.
  std::int64_t ImportaXmlMultiCTE(std::int64_t CodigoEmpresa, const std::string& ChaveAcesso,
                                  const std::string& nNF);
  // The layout version of an XML: for "NFE" by its text, for a CT-e its cteProc's versao.
  std::string VersaoDocumentoXML(const std::string& xml, const std::string& tipo);

  // ---- PDFs
  // The ticked CT-e's PDFs (or the load's MDF-e) joined into "Merge.pdf" in the window's own
  // temporary folder; raises with the message the clerk is shown.
  std::string ArquivoPDF(TTipoPDF tipo);
  // One stored PDF written to the temporary folder; empty when there is no row or no PDF.
  std::string GerarArquivoPDF(std::int64_t id, TTipoPDF tipo);
  // The folder of this window's files, readable by the user alone; made on first use and
  // removed with the object.
  const std::string& PastaTemporaria();

 private:
  std::shared_ptr<ICargas> ProxyCargas();
  // The service's address from the company's API row, and a fresh transport with its token
  // whose copies of the exchange go to troca_.
  std::string UrlServico(int servico);
  std::unique_ptr<THTTPRIO> NovoTransporte();
  // One exchange in the integration log, the token masked.
  void GravaLog(const std::string& operacao, const std::string& chave, bool pendente,
                const std::string& mensagem, const std::string& identificador);
  void AbreDadosAPI();
  std::string Romaneio() const;
  // A fetch's answer for the load: a refused code or no page is logged pending and raised; a
  // good one is logged concluded (without the reply, which carries every PDF) and told in green.
  void ConfereBusca(const std::string& operacao, const std::string& documentos,
                    std::int64_t protocolo, int codigo, const std::string& mensagem,
                    bool comPagina);
  // The load's record on the platform: the columns given, on its live row (a new one when
  // none), under the load's row lock.
  void GravaRomaneioMultiCTe(const std::vector<std::pair<std::string, rtl::Variant>>& colunas);
  // The order's row of this load: the columns given; a new row when none and `inserir`.
  void GravaItemMultiCTe(std::int64_t pedido,
                         const std::vector<std::pair<std::string, rtl::Variant>>& colunas,
                         bool inserir);
  // The first check of the import that fails, or empty.
  std::string ConfiguracaoImportacao();
  // The intake row of the current note row's CT-e: true when this session took the key.
  bool ReservaEntrada();
  void ConfirmaEntrada(const std::string& chave, std::int64_t empresa, std::int64_t nota);
  void LiberaEntrada(const std::string& chave, std::int64_t empresa);

  data::TDatabase& sessao_;
  std::function<data::TDatabase&()> log_;
  TTrocaMultiCTe troca_;
  std::string pasta_;
};

}  // namespace multicte
