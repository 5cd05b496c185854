#pragma once
// What the e-document manager windows share with their callers: the interface the two
// variants implement, the document record an invoice's management returns, and the chooser
// that hands out a manager for a company by its transport selector (MENSAGEIRO).
#include <cstdint>
#include <memory>
#include <string>

#include "frame/services/RetornoManager.h"
#include "platform/data/DBTables.h"
#include "platform/edockit/SpdCTe.h"
#include "platform/edockit/SpdNFe.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

// One invoice in building and sending, and what its management returns.
struct TNFe {
  std::int32_t id_nota = 0;
  rtl::TStringList NFe;  // the document's lines in the kit's text layout
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
};

// The e-document manager window, whichever variant stands behind it. The window belongs to
// the module's application object: dropping the reference does not free it.
class IImplementsEdoc {
 public:
  virtual void parametroControleDataFaturamento(int pParametroDataFaturamento,
                                                const std::string& pDataFaturamento,
                                                int pCodigoEmpresa) = 0;
  // The loads are those under key 14 of ZELTA.CLAUSULA_IN.
  virtual void gerenciarRomaneio() = 0;
  virtual void gerenciarCTe() = 0;
  virtual void gerenciarMDFe() = 0;
  virtual void gerenciarViagem() = 0;
  virtual void gerenciarNFSe(int id_nota_fiscal) = 0;
  virtual void gerenciarOrdemCompra(int id_ordem_compra) = 0;
  virtual TNFe gerenciarNFe(int id_nota_fiscal) = 0;
  virtual void fncSetIdentificador(const std::string& pIdentificador) = 0;
  virtual void fncSetEmitenteCTe(double pEmitente) = 0;
  virtual data::TQuery* selecionarNFe() = 0;
  virtual data::TQuery* selecionarCTe() = 0;
  // The ticked manifests (ID_MDFE, NUMERO_MDFE); a window without an MDF-e tab has none.
  virtual data::TQuery* selecionarMDFe() { return nullptr; }

 protected:
  ~IImplementsEdoc() = default;
};

// The company's e-document parameters, held module-wide: the set loaded last is the one every
// later use sees. The certificate password stays in memory only.
struct TParametrosEdoc {
  std::string Mensageiro;  // "M": the document-manager server
  std::string CNPJ;
  std::string UF;
  std::string CaminhoCertificado;
  std::string SenhaCertificado;
  std::string ArquivoLogo;
  std::string PastaConfiguracaoKit;  // empty: the program's folder
};
const TParametrosEdoc& ParametrosEdoc();
// Loads the company's set (all empty when it has no parameter row).
void CarregaParametrosEdoc(double codigoEmpresa);
// The company's transport selector, without touching the module-wide set.
std::string RetornaMensageiro(int codigoEmpresa);

// A new manager window for the company: "M" (exactly) gives the document-manager server
// window, any other selector (none included) the in-process window with its three kit
// components configured. tipoDocumento says what the caller is about to manage (0 NF-e and
// loads, 2 MDF-e) and does not change the choice.
void RetornaGerenciadorEdoc(int tipoDocumento, IImplementsEdoc*& gerenciador, double codigoEmpresa);

// The folder of the kit's configuration files (nfeConfig.ini, cteConfig.ini, mdfeConfig.ini):
// the one the company's parameters (the set loaded last) name, else the running program's. A
// test points it elsewhere; the previous folder comes back.
std::string PastaConfiguracaoKit();
std::string SetPastaConfiguracaoKit(const std::string& pasta);

// Configure a kit component from its file and the module-wide parameter set: without the
// file the component keeps its own values. The company's tax number, state, certificate and
// logo override the file.
void ConfiguraComponenteNFe(edockit::TspdNFe& componente);
void ConfiguraComponenteCTe(edockit::TspdCTe& componente);
void ConfiguraComponenteMDFe(edockit::TspdMDFe& componente);
// A component of the company's, configured; the caller owns it.
std::unique_ptr<edockit::TspdNFe> CriaComponenteNFe(int codigoEmpresa);
std::unique_ptr<edockit::TspdCTe> CriaComponenteCTe(int codigoEmpresa);

// Date-time and time-zone routines for the events sent to the tax authority.
// The state's offset (e.g. "-03:00") from ZELTA_MAT.ESTADO; empty when the state has no row.
std::string RetornaFusoHorario(const std::string& uf);
// "yyyy-mm-ddThh:mm:ss" followed by the time zone when there is one.
void FormataDataHoraUTC(const std::string& fusoHorario, std::string& dataHora,
                        rtl::TDateTime valor);

// Parsers of the tax authority's answers. Each reads the answer's root element and its
// children by name, fills only the fields its answer carries and ends by keeping the whole
// answer in XML. An answer that is not well-formed, or that carries a DTD, raises
// xml::EDOMParseError; one without a root element leaves the record as it was.
void LerRetornoStatusServico(const std::string& xml, TRetornoManager& retorno);
void LerRetornoRecibo(const std::string& xml, TRetornoManager& retorno);
void LerRetornoEventoCTe(const std::string& xml, TRetornoManager& retorno);
void LerRetornoSefaz(const std::string& xml, TRetornoManager& retorno);
// One entry of protNFe per document of the batch; extra protNFe are not kept.
void LerRetornoReciboNFe(const std::string& xml, int quantidadeDocumentos, TRetornoRecibo& retorno);
void LerRetornoEvento(const std::string& xml, TRetornoManager& retorno);
void LerRetornoInutilizacao(const std::string& xml, TRetornoManager& retorno);
void LerRetornoConsultaDFe(const std::string& xml, TRetornoManager& retorno);
// The Base64 of the last docZip of a distribution answer; empty when there is none.
void LerDocZipDistribuicao(const std::string& xml, std::string& docZip);

// The system's situation letter of an authority status code (A, C, P, G, E, X; D otherwise).
void RetornaSituacaoCStat(int cStat, std::string& situacao);
// "yyyy-mm-ddThh:mm:ss[zone]" as "dd/mm/yyyy hh:mm:ss"; the zone is dropped.
void ConverteDataHoraSefaz(const std::string& dataHora, std::string& convertida);
// The text between the first opening marker and the first closing marker, both given
// without their closing bracket ("<cStat", "</cStat"); empty when the opening one is absent.
void ExtraiTextoEntre(const std::string& texto, const std::string& inicio, const std::string& fim,
                      std::string& resultado);
