#pragma once
// What the freight-platform load window reads and writes: its queries (the load, its notes with
// their orders' platform rows, the company's platform API, the sender, the carrier, the
// vehicles, a note's items, the order's and the load's platform rows, the import settings) and
// the letters it stores for what the platform reports of a CT-e, an MDF-e and a cancellation.
#include <string>

#include "freightplatform/EnumeracoesCargas.h"

namespace multicte {

extern const char* const kSqlRomaneio;           // :sequencial_romaneio
extern const char* const kSqlNotasFiscais;       // :SEQUENCIAL_ROMANEIO
extern const char* const kSqlDadosAPI;           // :CODIGO_EMPRESA
extern const char* const kSqlRemetente;          // :CODIGO_EMPRESA
extern const char* const kSqlTransportadora;     // :SEQUENCIAL_TRANSPORTADORA
extern const char* const kSqlVeiculo;            // :SEQUENCIAL_ROMANEIO
extern const char* const kSqlItensNotaFiscal;    // :id_nota_fiscal
extern const char* const kSqlItemMultiCTe;       // :SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO
extern const char* const kSqlRomaneioMultiCTe;   // :SEQUENCIAL_ROMANEIO
extern const char* const kSqlParametroMultiCte;  // :codigo_empresa
extern const char* const kSqlParametrosEDoc;     // :codigo_empresa (0: the session's company)

// The letter stored for a CT-e as the tax authority holds it on the platform.
std::string LetraSituacaoCTe(cargas::SituacaoCTeSefaz situacao);
// The letter stored for the load's MDF-e.
std::string LetraSituacaoMDFe(cargas::StatusMDFe situacao);
// The letter of a cancellation: "C" done, "R" refused, "E" in progress or awaiting approval.
std::string LetraCancelamento(cargas::RetornoSolicitacaoCancelamento situacao);

}  // namespace multicte
