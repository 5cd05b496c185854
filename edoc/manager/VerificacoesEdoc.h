#pragma once
// Look-ups and checks of the e-document manager windows that need no window: state codes and
// series, a CT-e's vehicle and ICMS data, the cattle purchase order's collection guides and
// slaughter tally, companies of invoices and coupons, the FS-DA permission, the answer log,
// the emission form recorded on an invoice, and the small database checks of the window.
// Everything runs on the shared session unless a connection is given; the coupon routines
// take the point-of-sale connection their caller holds.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/DataModuleLibrary.h"
#include "platform/data/DBTables.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/vcl/Graphics.h"

// One of the 27 state codes (any letter case); an empty text is valid too.
bool validarUF(const std::string& uf);
// Individual emitters may use only the series 920 to 969.
void validarSerieEmitentePessoaFisica(int serie, bool pessoaFisica);

// The progress log a check writes to.
using TRegistraLog = std::function<void(const std::string& texto, vcl::TColor cor)>;
// A CT-e's vehicles (capKG_336, uf_342, UF_349, placa_334) and its ICMS groups (by cst_609,
// cst_613 and cst_619) before sending: every check runs and logs its fault in red (an empty
// red line before the first); true when none failed. No vehicle logs a black line only.
bool ValidarDadosCTe(const std::string& nome, data::TDataSet& veiculos, data::TDataSet& cte,
                     const TRegistraLog& log);

// A slaughter date of the order's settled lots lies in a closed SIGSIF tally not in "A".
bool verificarApuracaoSigSifFechada(double ordemCompra);
// The company asks for ICMS collection guides and the order has at least one.
bool verificaGuiaRecolhimento(double ordemCompra, double empresa);
// The cattle purchase order an inbound invoice settles (its SEQUENCIAL_NOTA); 0 when none.
double OrdemCompraDaNotaEntrada(double sequencialNota);

std::int64_t retornaEmpresaNotaFiscal(double nota);
std::int64_t retornaEmpresaCupom(data::TDatabase& pdv, double cupom);
// The point-of-sale connection a caller handed over; raises when it handed none.
data::TDatabase& ConexaoPontoDeVenda(data::TDatabase* conexao);
// The text of a coupon's situation letter.
std::string DescricaoSituacaoCupom(data::TDatabase& pdv, const std::string& situacao);
// Marks a coupon not transmitted (B) and commits on the point-of-sale connection.
void setarSituacaoCupomNaoTransmitido(data::TDatabase& pdv, double cupom);

// The company's sales parameter permite_contigencia_FSDA: null allows, no row forbids.
bool permiteContingenciaFSDA(double empresa);

// One row of ZELTA.LOG_ZELTA for an answer of the server, written through the connection of
// its own so nothing pending on the shared session is committed; a failure is only noted.
void Registra_Log_Retorno(const std::string& form, const std::string& action,
                          const std::string& texto);

// The frame's refusal of pending work, named for the manager's state writes, which commit by
// themselves.
inline void ExigeSessaoSemPendencias() {
  ExigeSessaoSemPendencias("alterar os documentos eletrônicos");
}
// Records the emission form (and, outside normal, the justification) on the invoice and
// commits; "Problemas ao setar a forma de Emissão para Contingência! " + the error otherwise.
void setarFormaEmissao(double nota, int forma, const std::string& justificativa);

// The whole kit text on the invoice; any error of the update is ignored.
void gravarTX2(double nota, const rtl::TStringList& linhas);
// The invoice's order has an item in a return-occurrence bulletin.
bool VerificaBO(double nota);
// No receivable title of the outbound notes under key 9 is still open.
bool semTitulosEmAberto();
// A receivable title of the CT-e has something received.
bool cteComTituloRecebido(double cte);
// The date from which a technical note is in force for the company, model and environment.
rtl::TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                       const std::string& ambiente, double versao, double empresa);
// The same read on the given connection (the point of sale's).
rtl::TDateTime dataVigenciaNotaTecnica(data::TDatabase& db, const std::string& codigo,
                                       const std::string& modelo, const std::string& ambiente,
                                       double versao, double empresa);
