#pragma once
// Open purchase notes of company 1 waiting to be closed: one that closes clean, one whose
// unit price differs from its purchase order (closes with warnings) and one with more than
// was ordered (blocked by an obligatory divergence). Each is an NF-e of the demo supplier,
// addressed to company 1 and listed in the intake of addressed documents.
#include <cstdint>

#include "platform/data/DBTables.h"

namespace hostdb {

inline constexpr std::int64_t kNotaFechaLimpaDemo = 64001;
inline constexpr std::int64_t kNotaFechaAdvertenciaDemo = 64002;
inline constexpr std::int64_t kNotaFechaDivergenciaDemo = 64003;
// The materials and products of their items; the first note's material is made of the
// second's, received as such, so its closing is told to the webhook hub.
inline constexpr std::int64_t kMaterialKitFechamentoDemo = 64001;
inline constexpr std::int64_t kMaterialComponenteFechamentoDemo = 64002;
// The webhook hub the closing is told to: its API row and resource, on 127.0.0.1 where
// zelta_gerenciador_demo serves it (--webhooks, as scripts/run.sh starts it). Its password is
// ZELTA_WEBHOOKS_SENHA's when set as the demo is created (so the hub can be told it too), a
// random one otherwise; kept scrambled, as every secret of the demo.
inline constexpr int kPortaWebhooksDemo = 18098;
inline constexpr std::int64_t kApiWebhooksDemo = 64001;
inline constexpr const char* kUsuarioWebhooksDemo = "valetaquari";
inline constexpr const char* kRecursoReclassificacaoDemo = "api/v1/reclassificacao";

// Built last of the inbound rows.
void CriaFechamentoNotasEntradaDemo(data::TDatabase& db);

}  // namespace hostdb
